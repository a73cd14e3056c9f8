/*
 * Plays one interaction entry: it checks the optional gate, runs triggers and callbacks, then lets
 * the player fire the selectors.
 */
#include "toolkit/interaction/InteractionContainer.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

bool InteractionContainer::Play(Engine::GameObject*, InteractionPlayer& player) {
    const Controller<>* referenced = reference.get();
    // Refusing comes before any side effect, so the controller can simply take the player back.
    if (referenced != nullptr && fireEnabled && !referenced->gameObject()->activeInHierarchy()) {
        return false;
    }
    Extensions::Play(triggers);
    events.Invoke();
    // Set before Hold, which fires these selectors. The player points into this entry, so the
    // entry must stay in place while it plays.
    player.elements = &selectors;
    player.Hold();
    return true;
}

void RegisterInteractionContainer() {
    Engine::Reflect<InteractionContainer>("InteractionContainer")
        .Base<Container<>>()
        .Field("fireEnabled", &InteractionContainer::fireEnabled)
        .Field("triggers", &InteractionContainer::triggers)
        .Field("selectors", &InteractionContainer::selectors)
        .Field("events", &InteractionContainer::events);
}

} // namespace Brambleton::Tools
