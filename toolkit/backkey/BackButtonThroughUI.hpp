#pragma once
// The back key clicks `buttonExit`, as if the child had tapped it.

#include "toolkit/backkey/IBackButtonRegister.hpp"

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"

namespace Brambleton::Tools {

class BackButtonThroughUI : public IBackButtonRegister {
public:
    Engine::Ref<Engine::Button> buttonExit;

    void ToResolve() override;
    void ManualResolve();

protected:
    void OnDisable() override;
};

} // namespace Brambleton::Tools
