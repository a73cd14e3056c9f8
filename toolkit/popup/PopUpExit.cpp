/*
 * Ends the exit confirmation: once the pop-up is hidden, the caller set through SetCaller goes
 * back on the back-button stack.
 */
#include "toolkit/popup/PopUpExit.hpp"

#include "toolkit/popup/PopUpExitCaller.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration = Engine::Reflect<PopUpExit>("PopUpExit").Base<PopUpBase>();
} // namespace

void PopUpExit::SetCaller(PopUpExitCaller* opener) {
    caller = Engine::Ref<PopUpExitCaller>(opener);
}

void PopUpExit::Hide() {
    PopUpBase::Hide();
    // The caller may be gone by now; then nothing is reloaded.
    if (PopUpExitCaller* opener = caller.get()) {
        opener->Reload();
    }
}

} // namespace Brambleton::Tools
