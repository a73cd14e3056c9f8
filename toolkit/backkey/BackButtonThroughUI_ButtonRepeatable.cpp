/*
 * Replays chosen pointer events of a repeatable button when the back key resolves it, and leaves
 * the stack when disabled or resolved by hand.
 */
#include "toolkit/backkey/BackButtonThroughUI_ButtonRepeatable.hpp"

#include "toolkit/backkey/Exit.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Self = BackButtonThroughUI_ButtonRepeatable;
} // namespace

void BackButtonThroughUI_ButtonRepeatable::ToResolve() {
    ButtonRepeatable* button = buttonExit.get();
    if (button == nullptr) {
        return;
    }
    // The flags are independent and the events fire in the order of a real touch: down, up, exit.
    // With all three false, their default, the press is used up without any effect.
    if (callOnPointerDown) {
        button->onPointerDown.Invoke();
    }
    if (callOnPointerUp) {
        button->onPointerUp.Invoke();
    }
    if (callOnPointerExit) {
        button->onPointerExit.Invoke();
    }
}

void BackButtonThroughUI_ButtonRepeatable::ManualResolve() {
    ToResolve();
    // Exit pops only on its own paths, so a manual resolve has to take the entry off itself; the
    // component stays enabled.
    OnDisable();
}

void BackButtonThroughUI_ButtonRepeatable::OnDisable() {
    if (Exit* exit = Exit::TryGetInstance()) {
        exit->UnRegister(this);
    }
}

void RegisterBackButtonThroughUI_ButtonRepeatable() {
    Engine::Reflect<Self>("BackButtonThroughUI_ButtonRepeatable")
        .Base<IBackButtonRegister>()
        .Field("buttonExit", &Self::buttonExit)
        .Field("callOnPointerDown", &Self::callOnPointerDown)
        .Field("callOnPointerUp", &Self::callOnPointerUp)
        .Field("callOnPointerExit", &Self::callOnPointerExit)
        .Method("ManualResolve", &Self::ManualResolve);
}

} // namespace Brambleton::Tools
