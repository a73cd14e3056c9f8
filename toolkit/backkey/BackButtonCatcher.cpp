/*
 * Keeps itself on the back-button stack: being resolved pushes it again, and only disabling takes
 * it off.
 */
#include "toolkit/backkey/BackButtonCatcher.hpp"

#include "toolkit/backkey/Exit.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void BackButtonCatcher::ToResolve() {
    // Exit pops a register before resolving it, so this push puts the catcher back on top for the
    // next press.
    if (Exit* exit = Exit::Instance()) {
        exit->Add(this);
    }
}

void BackButtonCatcher::OnDisable() {
    if (Exit* exit = Exit::TryGetInstance()) {
        exit->UnRegister(this);
    }
}

void RegisterBackButtonCatcher() {
    Engine::Reflect<BackButtonCatcher>("BackButtonCatcher")
        .Base<IBackButtonRegister>()
        .Method("ManualResolve", &BackButtonCatcher::ManualResolve);
}

} // namespace Brambleton::Tools
