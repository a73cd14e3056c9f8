/*
 * Takes a thing from its touch to its flight, leaving sound, layering, counting and the flight
 * itself to the GameManager. SetGameManagerRef readies it for a find by clearing both flags.
 * ActionOnTouch then reports the touch, and TravelToFingernail later starts a routine that waits,
 * restores the picture and hands the object over. No method here sets isFound to true by itself;
 * it comes in through the setter or the field, and the flight does not start before that.
 */
#include "game/act/UniqueObjectScript.hpp"

#include "game/act/GameManager.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "toolkit/audio/AudioController.hpp"
#include "toolkit/interaction/InteractionController.hpp"

namespace Brambleton::Nookfinder {

void UniqueObjectScript::Awake() {
    // The delay is read once here, so changing the field afterwards does not alter the wait.
    _waitForTimer = Engine::WaitForSeconds{delay_timerTraveltoThumbnail};
    _animator = gameObject()->GetComponent<Engine::Animator>();
    interactionController_ = gameObject()->GetComponent<Tools::InteractionController>();
}

Tools::InteractionController* UniqueObjectScript::interactionController() const {
    return interactionController_.get();
}

void UniqueObjectScript::SetGameManagerRef(GameManager* pGameManager) {
    // Both flags go back together: with flightStarted_ left true, a thing found again would not
    // fly.
    isFound = false;
    flightStarted_ = false;
    gameManager = pGameManager;
    Audio = gameObject()->GetComponent<Tools::AudioController>();
}

void UniqueObjectScript::ActionOnTouch() {
    GameManager* manager = gameManager.get();
    // A second tap during the find animation replays the interaction; the thing is found only once.
    if (manager == nullptr || isFound) {
        return;
    }
    // A unique item has no pitch to work out and no count to update, so it leaves here.
    if (isUnique) {
        manager->PlayUniqueSound();
        manager->UniqueToFirstPlan(this);
        return;
    }
    Engine::GameObject* self = gameObject();
    // The pitch is asked for before HandleCount deals with this find; keep that order.
    const float pitch = manager->GetSoundPitchForCollection(self);
    manager->PlayCollectibleSound(pitch, self);
    manager->CollectionToFirstPlan(this);
    manager->HandleCount(self);
}

void UniqueObjectScript::TravelToFingernail() {
    if (flightStarted_ || !isFound) {
        return;
    }
    // Set before the routine starts, so a second call during the delay does not start another
    // flight.
    flightStarted_ = true;
    StartCoroutine(DelayThumbnailTraveling());
}

void UniqueObjectScript::SetSpriteToFirstPlan() {
    Engine::Transform& self = *transform();
    if (self.childCount() == 0) {
        return;
    }
    Engine::Transform& body = *self.GetChild(0);
    // Reaches the direct children of the first child; a renderer on the first child itself or
    // deeper down keeps its layer.
    for (int index = 0; index < body.childCount(); ++index) {
        if (auto* renderer = body.GetChild(index)->gameObject()->GetComponent<Engine::SpriteRenderer>()) {
            renderer->SetSortingLayerName(GameManager::FirstPlanLayer);
        }
    }
}

void UniqueObjectScript::PrepareForFlight() {
    Engine::Animator* animator = _animator.get();
    if (animator != nullptr) {
        // The animator is off while the picture is changed and comes back on afterwards, also when
        // there is no "Image" child.
        animator->SetEnabled(false);
    }
    if (transform()->childCount() > 0) {
        if (Engine::Transform* image = transform()->GetChild(0)->Find("Image")) {
            image->gameObject()->SetActive(true);
            image->SetLocalScale({1, 1, 1});
        }
    }
    if (animator != nullptr) {
        animator->SetEnabled(true);
    }
}

Engine::Routine UniqueObjectScript::DelayThumbnailTraveling() {
    co_await _waitForTimer;
    PrepareForFlight();
    // Looked up after the wait, as the manager may have gone in the meantime.
    GameManager* manager = gameManager.get();
    if (manager == nullptr) {
        co_return;
    }
    if (isUnique) {
        manager->HandleUniqueTraveling(gameObject());
    } else {
        manager->HandleTraveling(gameObject());
    }
}

void RegisterUniqueObjectScript() {
    Engine::Reflect<UniqueObjectScript>("UniqueObjectScript")
        .Base<Engine::Component>()
        .Field("isUnique", &UniqueObjectScript::isUnique)
        .Field("imageSpriteRenderer", &UniqueObjectScript::imageSpriteRenderer)
        .Field("delay_timerTraveltoThumbnail", &UniqueObjectScript::delay_timerTraveltoThumbnail)
        .Method("ActionOnTouch", &UniqueObjectScript::ActionOnTouch)
        .Method("TravelToFingernail", &UniqueObjectScript::TravelToFingernail)
        .Method("SetSpriteToFirstPlan", &UniqueObjectScript::SetSpriteToFirstPlan);
}

} // namespace Brambleton::Nookfinder
