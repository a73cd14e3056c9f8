/*
 * Passes a touch on its object to the act's game manager and registers the component's field and
 * method under the names by which they are reached.
 */
#include "game/act/CollectibleScript.hpp"

#include "game/act/GameManager.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Nookfinder {

void CollectibleScript::ActionOnTouch() {
    // Without a manager the touch does nothing.
    if (GameManager* manager = gameManager.get()) {
        manager->HandleCollectionTouch(gameObject());
    }
}

void RegisterCollectibleScript() {
    Engine::Reflect<CollectibleScript>("CollectibleScript")
        .Base<Engine::Component>()
        .Field("gameManager", &CollectibleScript::gameManager)
        .Method("ActionOnTouch", &CollectibleScript::ActionOnTouch);
}

} // namespace Brambleton::Nookfinder
