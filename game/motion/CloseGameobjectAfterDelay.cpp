/*
 * Action starts a coroutine that waits and then switches the referenced object off.
 */
#include "game/motion/CloseGameobjectAfterDelay.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Nookfinder {

void CloseGameobjectAfterDelay::Action() {
    StartCoroutine(Close(DelayBeforeClosing));
}

Engine::Routine CloseGameobjectAfterDelay::Close(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    // Tested after the wait, when the reference is used; if it is empty by then, the routine ends
    // without doing anything.
    if (GameobjectToClose) {
        GameobjectToClose->SetActive(false);
    }
}

void RegisterCloseGameobjectAfterDelay() {
    Engine::Reflect<CloseGameobjectAfterDelay>("CloseGameobjectAfterDelay")
        .Base<Engine::Component>()
        .Field("GameobjectToClose", &CloseGameobjectAfterDelay::GameobjectToClose)
        .Field("DelayBeforeClosing", &CloseGameobjectAfterDelay::DelayBeforeClosing)
        .Method("Action", &CloseGameobjectAfterDelay::Action);
}

} // namespace Brambleton::Nookfinder
