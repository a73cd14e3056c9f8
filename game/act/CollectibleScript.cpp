/*
 * Passes a touch on this object to the scene's game manager, along with the object itself, whose
 * name tells the manager which tab to count it on. Without a manager the touch does nothing.
 */
#include "game/act/CollectibleScript.hpp"

#include "game/act/GameManager.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Nookfinder {

namespace {

const auto registration = Engine::Reflect<CollectibleScript>("CollectibleScript")
                              .Base<Engine::Component>()
                              .Field("gameManager", &CollectibleScript::gameManager)
                              .Method("ActionOnTouch", &CollectibleScript::ActionOnTouch);

} // namespace

void CollectibleScript::ActionOnTouch() {
    if (GameManager* manager = gameManager.get()) {
        manager->HandleCollectionTouch(gameObject());
    }
}

} // namespace Brambleton::Nookfinder
