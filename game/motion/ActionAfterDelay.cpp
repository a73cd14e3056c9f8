/*
 * Action starts a coroutine that waits and then invokes the event.
 */
#include "game/motion/ActionAfterDelay.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Nookfinder {

void ActionAfterDelay::Action() {
    // The delay is passed by value, so changing the field later affects new calls only, not waits
    // already running.
    StartCoroutine(Delayed(delay));
}

Engine::Routine ActionAfterDelay::Delayed(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    ActionToDoAfterDelay.Invoke();
}

void RegisterActionAfterDelay() {
    Engine::Reflect<ActionAfterDelay>("ActionAfterDelay")
        .Base<Engine::Component>()
        .Field("delay", &ActionAfterDelay::delay)
        .Field("ActionToDoAfterDelay", &ActionAfterDelay::ActionToDoAfterDelay)
        .Method("Action", &ActionAfterDelay::Action);
}

} // namespace Brambleton::Nookfinder
