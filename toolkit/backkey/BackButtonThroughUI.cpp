/*
 * Forwards a back press to a button's click event and leaves the back-button stack when disabled
 * or resolved by hand.
 */
#include "toolkit/backkey/BackButtonThroughUI.hpp"

#include "toolkit/backkey/Exit.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void BackButtonThroughUI::ToResolve() {
    if (Engine::Button* button = buttonExit.get()) {
        button->onClick.Invoke();
    }
}

void BackButtonThroughUI::ManualResolve() {
    ToResolve();
    // Called only for its stack removal; the component itself stays enabled, but off the stack.
    OnDisable();
}

void BackButtonThroughUI::OnDisable() {
    if (Exit* exit = Exit::TryGetInstance()) {
        exit->UnRegister(this);
    }
}

void RegisterBackButtonThroughUI() {
    Engine::Reflect<BackButtonThroughUI>("BackButtonThroughUI")
        .Base<IBackButtonRegister>()
        .Field("buttonExit", &BackButtonThroughUI::buttonExit)
        .Method("ManualResolve", &BackButtonThroughUI::ManualResolve);
}

} // namespace Brambleton::Tools
