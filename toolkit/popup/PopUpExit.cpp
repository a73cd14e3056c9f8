/*
 * Closing the exit confirmation hands the back key over to the caller given to SetCaller(), whose
 * Reload() puts it on the stack again.
 */
#include "toolkit/popup/PopUpExit.hpp"

#include "toolkit/popup/PopUpExitCaller.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void PopUpExit::SetCaller(PopUpExitCaller* opener) {
    caller = Engine::Ref<PopUpExitCaller>(opener);
}

void PopUpExit::Hide() {
    PopUpBase::Hide();
    // Without a caller, closing ends here.
    if (PopUpExitCaller* opener = caller.get()) {
        opener->Reload();
    }
}

void RegisterPopUpExit() {
    Engine::Reflect<PopUpExit>("PopUpExit").Base<PopUpBase>();
}

} // namespace Brambleton::Tools
