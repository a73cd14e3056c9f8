#include "toolkit/motion/ActionAfterDelay.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

// Made once the scene's fields are in, so that the authored delay is the one waited.
void ActionAfterDelay::Awake() {
    _wait = Engine::WaitForSeconds{delay};
}

void ActionAfterDelay::Action() {
    StartCoroutine(Delayed());
}

Engine::Routine ActionAfterDelay::Delayed() {
    co_await _wait;
    ActionToDoAfterDelay.Invoke();
}

void RegisterActionAfterDelay() {
    Engine::Reflect<ActionAfterDelay>("Tools.ActionAfterDelay")
        .Base<Engine::Component>()
        .Field("delay", &ActionAfterDelay::delay)
        .Field("ActionToDoAfterDelay", &ActionAfterDelay::ActionToDoAfterDelay)
        .Method("Action", &ActionAfterDelay::Action);
}

} // namespace Brambleton::Tools
