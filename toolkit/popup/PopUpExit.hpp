#pragma once
// The exit confirmation: "leave the game?" with a quit button (ExitApps) and a close button. It does not
// take the back key itself, so a second press while it is shown finds the stack empty and quits. Closing
// it puts the caller that opened it back on the stack, so the next press opens it again.

#include "toolkit/popup/PopUpBase.hpp"
#include "toolkit/popup/PopUpExitCaller.hpp"

namespace Brambleton::Tools {

class PopUpExit : public PopUpBase {
public:
    static PopUpExit* Instance() { return Lookup<PopUpExit>(); }

    bool UseBackButton() const override { return false; }

    PopUpExitCaller* Caller() const { return caller.get(); }
    void SetCaller(PopUpExitCaller* opener);

protected:
    void Hide() override;

private:
    Engine::Ref<PopUpExitCaller> caller;
};

} // namespace Brambleton::Tools
