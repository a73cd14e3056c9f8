/*
 * Carries a find from the tap to its result: effects at the tapped point, the thing lifted to the
 * front layer and glided to its tab, then the tab's animation and a delayed check for victory. The
 * Handle methods start this, FlyHome moves the object and calls a Land method on arrival, and the
 * Touch coroutines wait before they make the tab react. Settings, tabs and the input lock are all
 * read from act_, which also runs the coroutines, so they do not depend on the found object
 * staying active. Whatever is needed after a wait is held by Ref and looked up again.
 */
#include "game/act/ActFinds.hpp"

#include "game/act/ActSounds.hpp"
#include "game/act/FireTrigger.hpp"
#include "game/act/GameManager.hpp"
#include "game/act/MainCharacterScript.hpp"
#include "game/act/OngletScript.hpp"
#include "game/act/UniqueObjectScript.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "toolkit/fx/PooledFxManager.hpp"
#include "toolkit/input/TouchEventManager.hpp"
#include "toolkit/interaction/InteractionController.hpp"
#include "toolkit/motion/Tween.hpp"

#include <algorithm>

namespace Brambleton::Nookfinder {

namespace {

void LiftRenderer(Engine::GameObject& object) {
    if (auto* renderer = object.GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetSortingLayerName(GameManager::FirstPlanLayer);
    }
}

// A thing with a UniqueObjectScript answers with that script's controller, even when it is null;
// the component on the object itself is tried only when there is no such script.
Tools::InteractionController* FindInteraction(Engine::GameObject& thing) {
    if (auto* script = thing.GetComponent<UniqueObjectScript>()) {
        return script->interactionController();
    }
    return thing.GetComponent<Tools::InteractionController>();
}

// Plays an effect a little in front of the picture under a screen point.
void PlayFxAtScreenPoint(const Engine::GameObject* effect, Engine::Vector2 screen) {
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr || effect == nullptr) {
        return;
    }
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Tools::PooledFxManager::PlayFX(effect, world + camera->transform()->forward());
}

} // namespace

// The down event is tested before the raw mouse button, so one tap never gives two sparkles.
// CreateTouchFx tests the input lock itself; the branch for the unopened act goes round that test.
void ActFinds::AnswerTouches() {
    const Tools::TouchEventManager* dispatcher = Tools::TouchEventManager::Instance();
    if (dispatcher->IsInputMissed()) {
        AnswerMissedTouch();
    }
    if (dispatcher->IsInputDown()) {
        CreateTouchFx();
    } else if (!act_.ActOpened && Engine::Input::GetMouseButtonDown(0)) {
        // Until the intro ends touches are locked out, yet a child's first taps still get their sparkle.
        PlayFxAtScreenPoint(act_.touchParticlePrefab.get(), Engine::Input::mousePosition());
    }
}

void ActFinds::HandleCharacterTouch() {
    // The character is found once; further taps during its find change nothing.
    if (act_.inputLocked || characterTouched_) {
        return;
    }
    // Set before the coroutine starts, because MainCharacterIsFound turns true only after two
    // waits and could not stop a second tap in between.
    characterTouched_ = true;
    Engine::Log::Info("found the character");
    act_.StartCoroutine(CharacterTouch());
}

// Also called by LandUnique at the end of a flight, so there the lock is tested on landing and not
// at the tap.
void ActFinds::HandleUniqueTouch(Engine::GameObject* pUniqueObject) {
    if (!act_.inputLocked) {
        Engine::Log::Info("found " + pUniqueObject->name());
        act_.StartCoroutine(UniqueTouch(pUniqueObject));
    }
}

void ActFinds::HandleCollectionTouch(Engine::GameObject* pCollectionObject) {
    Engine::Log::Info("found " + pCollectionObject->name());
    act_.StartCoroutine(CollectionTouch(pCollectionObject));
}

// As a child of the tab, the thing has the tab as its local origin, which is the point FlyHome
// glides to. Without a tab the parent stays as it was, but the thing is still raised and marked
// found.
void ActFinds::ToFirstPlan(UniqueObjectScript& thing, OngletScript* onglet) {
    if (onglet != nullptr) {
        thing.transform()->SetParent(onglet->transform(), true);
    }
    thing.SetSpriteToFirstPlan();
    thing.isFound = true;
}

void ActFinds::CollectionToFirstPlan(UniqueObjectScript* pCollection) {
    ToFirstPlan(*pCollection, act_.CollectionOnglet(act_.CollectionIndexOf(*pCollection->gameObject())));
}

void ActFinds::UniqueToFirstPlan(UniqueObjectScript* pUniqueObject) {
    ToFirstPlan(*pUniqueObject, act_.UniqueOngletOf(*pUniqueObject->gameObject()));
}

// Glides the object to the origin of its current parent, so the parent must be set before the
// call. The start is read once and scaled down: from (4, 2, 0), progress 0.25 gives (3, 1.5, 0)
// and progress 1 gives (0, 0, 0). If the object is destroyed on the way, the remaining steps do
// nothing and landed is not called.
void ActFinds::FlyHome(Engine::GameObject& object, void (ActFinds::*landed)(Engine::GameObject*)) {
    Engine::Ref<Engine::GameObject> flying = &object;
    const Engine::Vector3 from = object.transform()->localPosition();
    act_.StartCoroutine(Utils::Tween::EasyOut(
        act_.speed_easeOut_linearMovement,
        [flying, from](float progress) {
            if (Engine::GameObject* moved = flying.get()) {
                // The clamp keeps a progress outside 0 to 1 from pushing the object beyond its
                // start or past its target.
                moved->transform()->SetLocalPosition(from * (1 - std::clamp(progress, 0.f, 1.f)));
            }
        },
        [this, flying, landed] {
            if (Engine::GameObject* arrived = flying.get()) {
                (this->*landed)(arrived);
            }
        }));
}

void ActFinds::HandleTraveling(Engine::GameObject* pObject) {
    act_.ResetHintDisplay();
    FlyHome(*pObject, &ActFinds::LandCollectible);
}

void ActFinds::HandleUniqueTraveling(Engine::GameObject* pObject) {
    act_.ResetHintDisplay();
    FlyHome(*pObject, &ActFinds::LandUnique);
}

void ActFinds::LandCollectible(Engine::GameObject* pObject) {
    pObject->SetActive(false);
    act_.StartCoroutine(CollectionTouch(pObject));
}

void ActFinds::LandUnique(Engine::GameObject* pObject) {
    pObject->SetActive(false);
    HandleUniqueTouch(pObject);
}

// Showing comes before hiding, so an object in both lists ends hidden. The character is switched
// off last, even if the first list names it.
void ActFinds::LandCharacter(Engine::GameObject* pObject) {
    for (const Engine::Ref<Engine::GameObject>& shown : act_.EnableOnRevealed) {
        if (Engine::GameObject* object = shown.get()) {
            object->SetActive(true);
        }
    }
    for (const Engine::Ref<Engine::GameObject>& hidden : act_.DisableOnRevealed) {
        if (Engine::GameObject* object = hidden.get()) {
            object->SetActive(false);
        }
    }
    pObject->SetActive(false);
}

// Lowers only the tab's DecreaseCounter count; CollectionTouch makes the separate
// DecreaseVisualCounter call once the object has landed. An object without a tab changes nothing.
void ActFinds::HandleCount(Engine::GameObject* pObject) {
    if (OngletScript* onglet = act_.CollectionOnglet(act_.CollectionIndexOf(*pObject))) {
        onglet->DecreaseCounter();
    }
}

void ActFinds::CreateTouchFx() {
    if (!act_.inputLocked) {
        const Engine::Vector3 screen = Tools::TouchEventManager::Instance()->lastInputOnWorld();
        PlayFxAtScreenPoint(act_.touchParticlePrefab.get(), {screen.x, screen.y});
    }
}

void ActFinds::AnswerMissedTouch() {
    if (!act_.inputLocked) {
        PlayFxAtScreenPoint(act_.missParticlePrefab.get(),
                            Tools::TouchEventManager::Instance()->MissedTapPosition());
        if (act_.sound_Miss.Clip() != nullptr) {
            ActSounds::PlayClip(act_.sound_Miss, 1);
        }
    }
}

void ActFinds::Validate(OngletScript& onglet) {
    FireTrigger(onglet.animator, "Validation");
    act_.StartCoroutine(act_.DelayedCheckForVictory(act_.SafeDelayBeforeCheckingVictory));
}

// Without a tab there is no reaction and no victory check. The object is used only before the
// wait, so it may be gone afterwards.
Engine::Routine ActFinds::CollectionTouch(Engine::GameObject* pObject) {
    OngletScript* onglet = act_.CollectionOnglet(act_.CollectionIndexOf(*pObject));
    if (onglet == nullptr) {
        co_return;
    }
    Engine::Ref<OngletScript> tab = onglet;
    // The answer is kept from this find's own decrease, not asked for after the wait. With two
    // left and two finds during the same wait, the first gets false and plays "Add", the second
    // gets true and validates; a later reading would show zero to both.
    const bool reachedZero = onglet->DecreaseVisualCounter();
    co_await Engine::WaitForSeconds{act_.delay_bookmark_validation};
    if (OngletScript* reacting = tab.get()) {
        if (reachedZero) {
            Validate(*reacting);
        } else {
            FireTrigger(reacting->animator, "Add");
        }
    }
}

// No counter is involved here: a single find completes the tab, so it validates right after the
// wait. If the tab is destroyed meanwhile, no victory check starts from here.
Engine::Routine ActFinds::UniqueTouch(Engine::GameObject* pObject) {
    Engine::Ref<OngletScript> tab = act_.UniqueOngletOf(*pObject);
    if (tab.get() == nullptr) {
        co_return;
    }
    co_await Engine::WaitForSeconds{act_.delay_bookmark_validation};
    if (OngletScript* reacting = tab.get()) {
        Validate(*reacting);
    }
}

Engine::Routine ActFinds::CharacterTouch() {
    Engine::GameObject* character = act_.HiddenCharacter.get();
    if (character == nullptr) {
        co_return;
    }
    act_.ResetHintDisplay();
    character->transform()->SetLocalPosition({0, 0, -4});
    auto* script = character->GetComponent<MainCharacterScript>();
    if (Engine::SpriteRenderer* picture = script != nullptr ? script->imageSpriteRenderer.get() : nullptr) {
        Engine::Transform& image = *picture->transform();
        // The picture, its children and its grandchildren are lifted; renderers nested deeper keep
        // their sorting layer.
        LiftRenderer(*image.gameObject());
        for (int child = 0; child < image.childCount(); ++child) {
            Engine::Transform& level1 = *image.GetChild(child);
            LiftRenderer(*level1.gameObject());
            for (int grandchild = 0; grandchild < level1.childCount(); ++grandchild) {
                LiftRenderer(*level1.GetChild(grandchild)->gameObject());
            }
        }
        // The circle is looked up beside the picture, under the same parent. Only its children are
        // lifted, not a renderer on the circle itself.
        if (Engine::Transform* circle =
                image.parent() != nullptr ? image.parent()->Find("CircleWinCharacter") : nullptr) {
            for (int child = 0; child < circle->childCount(); ++child) {
                LiftRenderer(*circle->GetChild(child)->gameObject());
            }
        }
    }
    Engine::Ref<Engine::GameObject> flying = character;
    co_await Engine::WaitForSeconds{act_.delay_move_character_to_reveal_spot};
    if (Engine::GameObject* moving = flying.get()) {
        // Without a hotspot the character keeps its parent and glides to that parent's origin
        // instead.
        if (Engine::GameObject* spot = act_.RevealedCharacterHotspot.get()) {
            moving->transform()->SetParent(spot->transform(), true);
        }
        FlyHome(*moving, &ActFinds::LandCharacter);
    }
    // This wait runs alongside the flight and does not depend on its landing. With delays of 1 and
    // 0.5 seconds the character counts as found about 1.5 seconds after the tap, and a victory
    // check before that still sees it as missing.
    co_await Engine::WaitForSeconds{act_.delay_bookmark_validation};
    act_.MainCharacterIsFound = true;
    if (OngletScript* onglet = act_.OngletCharacter.get()) {
        FireTrigger(onglet->animator, "Validation");
    }
    act_.StartCoroutine(act_.DelayedCheckForVictory(act_.SafeDelayBeforeCheckingVictory));
}

// Nothing is drawn at random here: NextToFind makes the choice. The find is not recorded here
// either, since only the thing's interaction is played.
void ActFinds::TouchARandomItem() {
    if (act_.inputLocked) {
        return;
    }
    if (Engine::GameObject* target = act_.NextToFind()) {
        if (Tools::InteractionController* controller = FindInteraction(*target)) {
            controller->Play(0);
        }
    }
}

// Plays each thing's interaction, uniques first, then collectibles, then the character; entries
// that are gone or have no controller are skipped.
void ActFinds::TouchAllItems() {
    if (!act_.inputLocked) {
        auto playAll = [](const std::vector<Engine::Ref<UniqueObjectScript>>& things) {
            for (auto thing = things.rbegin(); thing != things.rend(); ++thing) {
                if (UniqueObjectScript* script = thing->get();
                    script != nullptr && script->interactionController() != nullptr) {
                    script->interactionController()->Play(0);
                }
            }
        };
        playAll(act_.UniqueItems);
        playAll(act_.collectibleItems);
        if (Engine::GameObject* character = act_.HiddenCharacter.get()) {
            if (Tools::InteractionController* controller = FindInteraction(*character)) {
                controller->Play(0);
            }
        }
    }
    // The check stands outside the lock test, so it is started on every call. The 5 is added to
    // the victory delay: a setting of 3 passes 8.
    act_.StartCoroutine(act_.DelayedCheckForVictory(act_.delay_victory_animation + 5));
}

} // namespace Brambleton::Nookfinder
