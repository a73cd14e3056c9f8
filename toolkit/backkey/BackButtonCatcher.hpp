#pragma once
// Swallows the back key while it is on top of the stack: resolving it only puts it back.

#include "toolkit/backkey/IBackButtonRegister.hpp"

namespace Brambleton::Tools {

class BackButtonCatcher : public IBackButtonRegister {
public:
    void ToResolve() override;
    void ManualResolve() { ToResolve(); }

protected:
    void OnDisable() override;
};

} // namespace Brambleton::Tools
