/*
 * Starts the act, keeps the single live instance and answers the lookups that its parts share.
 * Awake locks touch, starts the routine that unlocks it and has everything placed; after that,
 * Update only passes each frame to the finds. Placed things are tied to their collection or tab by
 * name: the instance's name without its suffix must equal the template's name. The rest registers
 * the fields and methods that are reached by name.
 */
#include "game/act/GameManager.hpp"

#include "game/act/OngletScript.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/motion/FollowWithOffset.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/timeline/TimelinePlayer.hpp"
#include "toolkit/input/TouchEventManager.hpp"
#include "toolkit/transition/LoadScene.hpp"

namespace Brambleton::Nookfinder {

namespace {

// The part of an instance's name before its parenthesised suffix.
std::string NamePart(const std::string& name) {
    // "Shell(Clone)" gives "Shell", and a name without a parenthesis is returned whole. A space
    // before the parenthesis would stay in the result and prevent a match, as would a parenthesis
    // in the template's own name.
    return name.substr(0, name.find('('));
}

// A template that is not set matches no name.
bool IsNamed(const Engine::Ref<Engine::GameObject>& original, const std::string& namePart) {
    const Engine::GameObject* object = original.get();
    return object != nullptr && object->name() == namePart;
}

} // namespace

void GameManager::Awake() {
    SetInputlocked(true);
    StartCoroutine(UnlockGameInput());
    // The placement appends to these lists, and the pitch counters are indexed by collection
    // number, so they must be empty before PlaceAll.
    UniqueItems.clear();
    collectibleItems.clear();
    InitialPitchForObjects.clear();
    placement_.PlaceAll();
    // Stays null when the object has no LoadScene; the victory then records its progress without
    // loading a scene.
    _loadScene = gameObject()->GetComponent<Tools::LoadScene>();
    // Set after the placement, so code that runs during PlaceAll cannot rely on Instance() and
    // needs the reference handed to each script.
    instance_ = this;
}

void GameManager::OnDestroy() {
    // If another manager has already registered itself, its reference must survive the end of this
    // one.
    if (instance_.get() == this) {
        instance_ = nullptr;
    }
}

void GameManager::Update() {
    finds_.AnswerTouches();
}

void GameManager::SetInputlocked(bool value) {
    inputLocked = value;
    Tools::TouchEventManager* dispatcher = Tools::TouchEventManager::Instance();
    if (value) {
        dispatcher->Pause();
    } else {
        dispatcher->Resume();
    }
}

// One call covers both ends of the act: true marks it opened, false marks it finished, which lets
// the waiting victory routine go on to the next scene. Neither call clears the other flag.
void GameManager::SetGameStarted(bool pGamestarted) {
    if (pGamestarted) {
        ActOpened = true;
    } else {
        ActFinished = true;
    }
}

// The position in this array is the collection number used for tabs, sounds and pitch counters, so
// reordering it would mix up the collections. If two templates share a name, the first one wins.
int GameManager::GetCollectibleIndexFromName(const std::string& pName) const {
    const Engine::Ref<Engine::GameObject>* templates[] = {&PrimaryCollectible, &SecondaryCollectible,
                                                          &TertiaryCollectible, &QuaternaryCollectible};
    for (int index = 0; index < 4; ++index) {
        if (IsNamed(*templates[index], pName)) {
            return index;
        }
    }
    return -1;
}

OngletScript* GameManager::GetUniqueOngletFromName(const std::string& pName) const {
    if (IsNamed(UniqueItem01, pName)) {
        return OngletFirstUnique.get();
    }
    if (IsNamed(UniqueItem02, pName)) {
        return OngletSecondUnique.get();
    }
    if (IsNamed(UniqueItem03, pName)) {
        return OngletThirdUnique.get();
    }
    return nullptr;
}

// Relies on the object keeping its instance name: renaming a placed collectible would give -1, and
// with it no tab and no note.
int GameManager::CollectionIndexOf(const Engine::GameObject& thing) const {
    return GetCollectibleIndexFromName(NamePart(thing.name()));
}

OngletScript* GameManager::UniqueOngletOf(const Engine::GameObject& thing) const {
    return GetUniqueOngletFromName(NamePart(thing.name()));
}

OngletScript* GameManager::CollectionOnglet(int index) const {
    // Callers may pass the -1 of an unknown object straight in and get null. The upper check
    // covers acts with fewer tabs than collections.
    if (index < 0 || index >= static_cast<int>(OngletCollection.size())) {
        return nullptr;
    }
    return OngletCollection[static_cast<std::size_t>(index)].get();
}

// Until the character is found, nothing else is offered. After that come the unique items in
// placement order, then the collectibles; null means that nothing is left to point at.
Engine::GameObject* GameManager::NextToFind() const {
    if (!MainCharacterIsFound) {
        return HiddenCharacter.get();
    }
    auto firstHidden = [](const std::vector<Engine::Ref<UniqueObjectScript>>& things) -> Engine::GameObject* {
        for (const Engine::Ref<UniqueObjectScript>& thing : things) {
            if (const UniqueObjectScript* script = thing.get(); script != nullptr && !script->isFound) {
                return script->gameObject();
            }
        }
        return nullptr;
    };
    // AllUniqueFound is only refreshed by CheckVictory and can lag behind the last find. The
    // search then returns null and falls through to the collectibles.
    if (!AllUniqueFound) {
        if (Engine::GameObject* unique = firstHidden(UniqueItems)) {
            return unique;
        }
    }
    return firstHidden(collectibleItems);
}

// The strings are the names by which these members are looked up, so changing one breaks whatever
// refers to it, while the C++ member can be renamed freely. State built at run time, such as
// UniqueItems, collectibleItems and the found flags, is left out.
void RegisterGameManager() {
    Engine::Reflect<GameManager>("GameManager")
        .Base<Engine::Component>()
        .Field("HiddenCharacterSprite", &GameManager::HiddenCharacterSprite)
        .Field("HiddenCharacterPrefab", &GameManager::HiddenCharacterPrefab)
        .Field("RevealedCharacterHotspot", &GameManager::RevealedCharacterHotspot)
        .Field("EnableOnRevealed", &GameManager::EnableOnRevealed)
        .Field("DisableOnRevealed", &GameManager::DisableOnRevealed)
        .Field("UniqueItem01", &GameManager::UniqueItem01)
        .Field("UniqueItem02", &GameManager::UniqueItem02)
        .Field("UniqueItem03", &GameManager::UniqueItem03)
        .Field("CollectionQuantityMin", &GameManager::CollectionQuantityMin)
        .Field("CollectionQuantityMax", &GameManager::CollectionQuantityMax)
        .Field("PrimaryCollectible", &GameManager::PrimaryCollectible)
        .Field("SecondaryCollectible", &GameManager::SecondaryCollectible)
        .Field("TertiaryCollectible", &GameManager::TertiaryCollectible)
        .Field("QuaternaryCollectible", &GameManager::QuaternaryCollectible)
        .Field("hintIconAnimator", &GameManager::hintIconAnimator)
        .Field("hintIconAnimatorTrigger_Show", &GameManager::hintIconAnimatorTrigger_Show)
        .Field("hintIconAnimatorTrigger_Hide", &GameManager::hintIconAnimatorTrigger_Hide)
        .Field("hint", &GameManager::hint)
        .Field("hintAnimator", &GameManager::hintAnimator)
        .Field("hintAnimatorTrigger_Show", &GameManager::hintAnimatorTrigger_Show)
        .Field("hintAnimatorTrigger_Hide", &GameManager::hintAnimatorTrigger_Hide)
        .Field("delayBeforeShowingHint", &GameManager::delayBeforeShowingHint)
        .Field("hintFollower", &GameManager::hintFollower)
        .Field("delay_move_character_to_reveal_spot", &GameManager::delay_move_character_to_reveal_spot)
        .Field("delay_item_touch", &GameManager::delay_item_touch)
        .Field("speed_easeOut_linearMovement", &GameManager::speed_easeOut_linearMovement)
        .Field("delay_bookmark_validation", &GameManager::delay_bookmark_validation)
        .Field("delay_victory_animation", &GameManager::delay_victory_animation)
        .Field("delay_beforeTouchEffectDeath", &GameManager::delay_beforeTouchEffectDeath)
        .Field("HotspotCharacter", &GameManager::HotspotCharacter)
        .Field("HotspotUniqueItem", &GameManager::HotspotUniqueItem)
        .Field("HotspotPrimaryCollectible", &GameManager::HotspotPrimaryCollectible)
        .Field("HotspotSecondaryCollectible", &GameManager::HotspotSecondaryCollectible)
        .Field("HotspotTertiaryCollectible", &GameManager::HotspotTertiaryCollectible)
        .Field("HotspotQuaternaryCollectible", &GameManager::HotspotQuaternaryCollectible)
        .Field("OngletCharacter", &GameManager::OngletCharacter)
        .Field("OngletFirstUnique", &GameManager::OngletFirstUnique)
        .Field("OngletSecondUnique", &GameManager::OngletSecondUnique)
        .Field("OngletThirdUnique", &GameManager::OngletThirdUnique)
        .Field("OngletCollection", &GameManager::OngletCollection)
        .Field("OutroTimeline", &GameManager::OutroTimeline)
        .Field("sound_Collection", &GameManager::sound_Collection)
        .Field("jingle_CollectionDone", &GameManager::jingle_CollectionDone)
        .Field("jingle_ObjectDone", &GameManager::jingle_ObjectDone)
        .Field("pitch_step", &GameManager::pitch_step)
        .Field("SafeDelayBeforeCheckingVictory", &GameManager::SafeDelayBeforeCheckingVictory)
        .Field("touchParticlePrefab", &GameManager::touchParticlePrefab)
        .Field("missParticlePrefab", &GameManager::missParticlePrefab)
        .Field("sound_Miss", &GameManager::sound_Miss)
        .Method("SetGameStarted", &GameManager::SetGameStarted)
        .Method("LoadNextSceneProperly", &GameManager::LoadNextSceneProperly)
        .Method("FindHidenObject", &GameManager::FindHidenObject)
        .Method("TouchARandomItem", &GameManager::TouchARandomItem)
        .Method("TouchAllItems", &GameManager::TouchAllItems)
        .Method("LaunchVictoryAnimation", &GameManager::LaunchVictoryAnimation)
        .Method("PlayCollectionDoneSound", &GameManager::PlayCollectionDoneSound);
}

} // namespace Brambleton::Nookfinder
