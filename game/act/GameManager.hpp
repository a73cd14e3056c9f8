#pragma once
// The heart of an act scene: it hides the character, the unique items and the collectibles on random
// hotspots, fills the bookmark tabs, keeps touch locked until the intro is over, runs the finds, the hints
// and the victory, and holds every piece of the act's state. Other components reach it through Instance().

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "toolkit/audio/AudioPlayer.hpp"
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
    bool CharacterTouched() const { return characterTouched_; }
    // Every write pauses or resumes the touch dispatcher, also when the value does not change.
    void SetInputlocked(bool value);
    void SetGameStarted(bool pGamestarted);
    void LoadNextSceneProperly() { ActFinished = true; }

    // Finds.
    void HandleCharacterTouch();
    void HandleUniqueTouch(Engine::GameObject* pUniqueObject);
    void HandleCollectionTouch(Engine::GameObject* pCollectionObject);
    void CollectionToFirstPlan(UniqueObjectScript* pCollection);
    void UniqueToFirstPlan(UniqueObjectScript* pUniqueObject);
    void HandleTraveling(Engine::GameObject* pObject);
    void HandleUniqueTraveling(Engine::GameObject* pObject);
    void HandleCount(Engine::GameObject* pObject);
    float GetSoundPitchForCollection(Engine::GameObject* pObject);
    int GetCollectibleIndexFromName(const std::string& pName) const;
    OngletScript* GetUniqueOngletFromName(const std::string& pName) const;
    void PlayCollectibleSound(float pPitch, Engine::GameObject* pCollectionObject);
    void PlayCollectionDoneSound();
    void PlayUniqueSound();
    // A find's sound, under which the music is ducked for the clip's length; nothing without a clip.
    void PlayFindClip(const Tools::DataEnum_AudioClipBank& clip, float pitch);
    void CreateTouchFx();
    // A tap that no hidden thing, scenery or button took.
    void AnswerMissedTouch();
    Engine::Routine CollectionTouch(Engine::GameObject* pObject);
    Engine::Routine UniqueTouch(Engine::GameObject* pObject);
    Engine::Routine CharacterTouch();

    // Hints and victory.
    void FindHidenObject();
    void TouchARandomItem();
    void TouchAllItems();
    void ResetHintDisplay();
    void LaunchVictoryAnimation();
    bool CheckVictory();
    Engine::Routine UnlockGameInput();
    Engine::Routine DisplayHint();
    Engine::Routine DelayedCheckForVictory(float pdelay);
    Engine::Routine VictoryAnimation();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadCharacterPrefab();
    void LoadUniqueItemPrefab(int pNumber);
    void LoadItemCollectionPrefab(int pNumber);
    int DrawCollectionCount(int pNumber) const;
    // Takes a random hotspot out of the list, so that no hotspot is used twice in an act.
    static Engine::GameObject* TakeHotspot(std::vector<Engine::Ref<Engine::GameObject>>& hotspots);
    std::vector<Engine::Ref<Engine::GameObject>>& CollectionHotspots(int pNumber);
    Engine::Ref<Engine::GameObject>& CollectionTemplate(int pNumber);
    OngletScript* CollectionOnglet(int index) const;
    // The tab a found thing is re-parented under: its collection's, or its unique item's.
    void ToFirstPlan(UniqueObjectScript& thing, OngletScript* onglet);
    // Flies the object on its tab's origin over speed_easeOut_linearMovement, then runs `landed`.
    void FlyHome(Engine::GameObject& object, void (GameManager::*landed)(Engine::GameObject*));
    void LandCollectible(Engine::GameObject* pObject);
    void LandUnique(Engine::GameObject* pObject);
    void LandCharacter(Engine::GameObject* pObject);
    // The next thing a hint or a test touch points at: the character, a unique item, a collectible.
    Engine::GameObject* NextToFind() const;
    const Tools::AudioPlayer* PlayClip(const Tools::DataEnum_AudioClipBank& clip, float pitch);
    // The music is ducked under the outro's fanfare (its AudioSource) as under a find.
    void DuckUnderFanfare(const Engine::GameObject& outro);
    void Validate(OngletScript& onglet);
    void StopHintTimer();

    static inline Engine::Ref<GameManager> instance_;
    bool characterTouched_ = false;
};

} // namespace Brambleton::Nookfinder
