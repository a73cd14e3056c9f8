#pragma once
// The back key acts on a ButtonRepeatable: its press, release and leave, each as its flag says.

#include "toolkit/backkey/IBackButtonRegister.hpp"
#include "toolkit/ui/ButtonRepeatable.hpp"

namespace Brambleton::Tools {

class BackButtonThroughUI_ButtonRepeatable : public IBackButtonRegister {
public:
    Engine::Ref<ButtonRepeatable> buttonExit;
    bool callOnPointerDown = false;
    bool callOnPointerUp = false;
    bool callOnPointerExit = false;

    void ToResolve() override;
    void ManualResolve();

protected:
    void OnDisable() override;
};

} // namespace Brambleton::Tools
