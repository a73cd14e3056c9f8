#pragma once
// The heart of an act scene: it holds every piece of the act's state and the calls other components make,
// keeps touch locked until the intro is over, and hands the work to its parts: the placement
// (ActPlacement), the finds and tabs (ActFinds), their sounds (ActSounds), the hint timer (HintTimer)
// and the victory (ActVictory). Other components reach it through Instance().

#include "game/act/ActFinds.hpp"
#include "game/act/ActPlacement.hpp"
#include "game/act/ActSounds.hpp"
#include "game/act/ActVictory.hpp"
#include "game/act/HintTimer.hpp"

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "toolkit/audio/DataEnum_AudioClipBank.hpp"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class Sprite;
class TimelinePlayer;
} // namespace Engine

namespace Brambleton::Tools {
class LoadScene;
}

namespace Brambleton::Nookfinder {

class FollowWithOffset;
class OngletScript;
class UniqueObjectScript;

class GameManager : public Engine::Component {
public:
    // The sorting layer that draws above the picture; found things are lifted onto it.
    static constexpr const char* FirstPlanLayer = "First Plan";

    // Hidden character.
    Engine::Ref<Engine::Sprite> HiddenCharacterSprite;
    Engine::Ref<Engine::GameObject> HiddenCharacterPrefab;
    Engine::Ref<Engine::GameObject> RevealedCharacterHotspot;
    std::vector<Engine::Ref<Engine::GameObject>> EnableOnRevealed;
    std::vector<Engine::Ref<Engine::GameObject>> DisableOnRevealed;

    // Unique items and collections; collection counts are drawn in [min, max).
    Engine::Ref<Engine::GameObject> UniqueItem01;
    Engine::Ref<Engine::GameObject> UniqueItem02;
    Engine::Ref<Engine::GameObject> UniqueItem03;
    int CollectionQuantityMin = 0;
    int CollectionQuantityMax = 0;
    Engine::Ref<Engine::GameObject> PrimaryCollectible;
    Engine::Ref<Engine::GameObject> SecondaryCollectible;
    Engine::Ref<Engine::GameObject> TertiaryCollectible;
    Engine::Ref<Engine::GameObject> QuaternaryCollectible;

    // Hint.
    Engine::Ref<Engine::Animator> hintIconAnimator;
    std::string hintIconAnimatorTrigger_Show = "Show";
    std::string hintIconAnimatorTrigger_Hide = "Hide";
    Engine::Ref<Engine::GameObject> hint;
    Engine::Ref<Engine::Animator> hintAnimator;
    std::string hintAnimatorTrigger_Show = "Open";
    std::string hintAnimatorTrigger_Hide = "Close";
    float delayBeforeShowingHint = 20;
    Engine::RoutineHandle _coroutineWaitHint;
    Engine::Ref<FollowWithOffset> hintFollower;

    // Timings, in seconds.
    float delay_move_character_to_reveal_spot = 0;
    float delay_item_touch = 0;
    float speed_easeOut_linearMovement = 0;
    float delay_bookmark_validation = 0;
    float delay_victory_animation = 0;
    float delay_beforeTouchEffectDeath = 0;

    // Hiding spots, consumed by the placement.
    std::vector<Engine::Ref<Engine::GameObject>> HotspotCharacter;
    std::vector<Engine::Ref<Engine::GameObject>> HotspotUniqueItem;
    std::vector<Engine::Ref<Engine::GameObject>> HotspotPrimaryCollectible;
    std::vector<Engine::Ref<Engine::GameObject>> HotspotSecondaryCollectible;
    std::vector<Engine::Ref<Engine::GameObject>> HotspotTertiaryCollectible;
    std::vector<Engine::Ref<Engine::GameObject>> HotspotQuaternaryCollectible;

    // Bookmark tabs; OngletCollection is indexed by collection number.
    Engine::Ref<OngletScript> OngletCharacter;
    Engine::Ref<OngletScript> OngletFirstUnique;
    Engine::Ref<OngletScript> OngletSecondUnique;
    Engine::Ref<OngletScript> OngletThirdUnique;
    std::vector<Engine::Ref<OngletScript>> OngletCollection;

    // Inactive during play; activating its object plays the outro.
    Engine::Ref<Engine::TimelinePlayer> OutroTimeline;

    // Act state.
    Engine::Ref<Engine::GameObject> HiddenCharacter;
    std::vector<Engine::Ref<UniqueObjectScript>> UniqueItems;
    std::vector<Engine::Ref<UniqueObjectScript>> collectibleItems;
    int collectionTotalNumber = 0;
    bool MainCharacterIsFound = false;
    bool AllCollectibleFound = false;
    bool AllUniqueFound = false;

    // Sounds; the pitch of a collectible rises by pitch_step per member of its collection already heard.
    std::vector<Tools::DataEnum_AudioClipBank> sound_Collection;
    Tools::DataEnum_AudioClipBank jingle_CollectionDone;
    Tools::DataEnum_AudioClipBank jingle_ObjectDone;
    float pitch_step = 0;
    float SafeDelayBeforeCheckingVictory = 0;

    bool inputLocked = false;
    bool ActOpened = false;
    bool ActFinished = false;
    Engine::Ref<Engine::GameObject> touchParticlePrefab;
    // The answer to a tap on nothing: a soft puff and a sound unlike any find's.
    Engine::Ref<Engine::GameObject> missParticlePrefab;
    Tools::DataEnum_AudioClipBank sound_Miss;
    std::vector<int> InitialPitchForObjects;
    Engine::Ref<Tools::LoadScene> _loadScene;
    bool inVictory = false;

    // The live act's manager, or none.
    static GameManager* Instance() { return instance_.get(); }

    bool Inputlocked() const { return inputLocked; }
    // The character's find has started (its touch counted); it ignores further touches.
    bool CharacterTouched() const { return finds_.CharacterTouched(); }
    // Every write pauses or resumes the touch dispatcher, also when the value does not change.
    void SetInputlocked(bool value);
    void SetGameStarted(bool pGamestarted);
    void LoadNextSceneProperly() { ActFinished = true; }

    // Finds.
    void HandleCharacterTouch() { finds_.HandleCharacterTouch(); }
    void HandleUniqueTouch(Engine::GameObject* pUniqueObject) { finds_.HandleUniqueTouch(pUniqueObject); }
    void HandleCollectionTouch(Engine::GameObject* pCollectionObject) {
        finds_.HandleCollectionTouch(pCollectionObject);
    }
    void CollectionToFirstPlan(UniqueObjectScript* pCollection) { finds_.CollectionToFirstPlan(pCollection); }
    void UniqueToFirstPlan(UniqueObjectScript* pUniqueObject) { finds_.UniqueToFirstPlan(pUniqueObject); }
    void HandleTraveling(Engine::GameObject* pObject) { finds_.HandleTraveling(pObject); }
    void HandleUniqueTraveling(Engine::GameObject* pObject) { finds_.HandleUniqueTraveling(pObject); }
    void HandleCount(Engine::GameObject* pObject) { finds_.HandleCount(pObject); }
    void CreateTouchFx() { finds_.CreateTouchFx(); }
    // A tap that no hidden thing, scenery or button took, answered at its release; a pan is no miss.
    void AnswerMissedTouch() { finds_.AnswerMissedTouch(); }
    Engine::Routine CollectionTouch(Engine::GameObject* pObject) { return finds_.CollectionTouch(pObject); }
    Engine::Routine UniqueTouch(Engine::GameObject* pObject) { return finds_.UniqueTouch(pObject); }
    Engine::Routine CharacterTouch() { return finds_.CharacterTouch(); }

    // Sounds of the finds.
    float GetSoundPitchForCollection(Engine::GameObject* pObject) {
        return sounds_.GetSoundPitchForCollection(*pObject);
    }
    void PlayCollectibleSound(float pPitch, Engine::GameObject* pCollectionObject) {
        sounds_.PlayCollectibleSound(pPitch, *pCollectionObject);
    }
    void PlayCollectionDoneSound() { sounds_.PlayCollectionDoneSound(); }
    void PlayUniqueSound() { sounds_.PlayUniqueSound(); }

    // Hints.
    void FindHidenObject() { hints_.FindHidenObject(); }
    void ResetHintDisplay() { hints_.ResetHintDisplay(); }
    void StopHintTimer() { hints_.StopHintTimer(); }
    Engine::Routine UnlockGameInput() { return hints_.UnlockGameInput(); }
    Engine::Routine DisplayHint() { return hints_.DisplayHint(); }
    // Touches for tests and autoplay: the next thing to find, or all of them.
    void TouchARandomItem() { finds_.TouchARandomItem(); }
    void TouchAllItems() { finds_.TouchAllItems(); }

    // Victory.
    void LaunchVictoryAnimation() { StartCoroutine(victory_.VictoryAnimation()); }
    bool CheckVictory() { return victory_.CheckVictory(); }
    Engine::Routine DelayedCheckForVictory(float pdelay) { return victory_.DelayedCheckForVictory(pdelay); }
    Engine::Routine VictoryAnimation() { return victory_.VictoryAnimation(); }

    // Lookups over the act's state.
    int GetCollectibleIndexFromName(const std::string& pName) const;
    OngletScript* GetUniqueOngletFromName(const std::string& pName) const;
    // The collection of a placed collectible (by its name without the instance suffix), or -1.
    int CollectionIndexOf(const Engine::GameObject& thing) const;
    OngletScript* UniqueOngletOf(const Engine::GameObject& thing) const;
    OngletScript* CollectionOnglet(int index) const;
    // The next thing a hint or a test touch points at: the character, a unique item, a collectible.
    Engine::GameObject* NextToFind() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<GameManager> instance_;
    ActPlacement placement_{*this};
    ActFinds finds_{*this};
    ActSounds sounds_{*this};
    HintTimer hints_{*this};
    ActVictory victory_{*this};
};

} // namespace Brambleton::Nookfinder
