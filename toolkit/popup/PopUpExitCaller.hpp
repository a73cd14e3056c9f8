#pragma once
// The back-button register of a screen whose back key offers the exit confirmation (the main menu): on
// top of the stack, the back key displays PopUpExit.

#include "toolkit/backkey/IBackButtonRegister.hpp"

namespace Brambleton::Tools {

class PopUpExitCaller : public IBackButtonRegister {
public:
    void ToResolve() override;
    // Displays the confirmation and leaves the stack.
    void ManualResolve();
    // Back on the stack, once the confirmation has closed.
    void Reload();

protected:
    void OnEnable() override;
};

} // namespace Brambleton::Tools
