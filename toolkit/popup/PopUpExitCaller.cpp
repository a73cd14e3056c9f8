/*
 * Opens the exit confirmation from the back key and takes its place on the stack again once that
 * closes. OnEnable() hands this caller to PopUpExit, whose Hide() later calls Reload(); the caller
 * enabled last is therefore the one put back.
 */
#include "toolkit/popup/PopUpExitCaller.hpp"

#include "toolkit/backkey/Exit.hpp"
#include "toolkit/popup/PopUpExit.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void PopUpExitCaller::OnEnable() {
    IBackButtonRegister::OnEnable();
    if (PopUpExit* popUp = PopUpExit::Instance()) {
        popUp->gameObject()->SetActive(true);
        popUp->SetCaller(this);
    }
}

void PopUpExitCaller::ToResolve() {
    if (PopUpExit* popUp = PopUpExit::Instance()) {
        popUp->Display();
    }
}

void PopUpExitCaller::ManualResolve() {
    ToResolve();
    // Leaving the stack here is what Reload() undoes after closing.
    if (Exit* exit = Exit::TryGetInstance()) {
        exit->UnRegister(this);
    }
}

void PopUpExitCaller::Reload() {
    if (Exit* exit = Exit::Instance()) {
        exit->Add(this);
    }
}

void RegisterPopUpExitCaller() {
    Engine::Reflect<PopUpExitCaller>("PopUpExitCaller")
        .Base<IBackButtonRegister>()
        .Method("ManualResolve", &PopUpExitCaller::ManualResolve)
        .Method("Reload", &PopUpExitCaller::Reload);
}

} // namespace Brambleton::Tools
