#pragma once
// The back key calls `backCallback`, or, without one, deactivates the objects of `toRegister`. Stays on
// the stack while disabled, until it is resolved or unregistered. Every pop-up that uses the back key
// gets one on its panel.

#include "toolkit/backkey/IBackButtonRegister.hpp"

#include "engine/core/Ref.hpp"
#include "engine/data/Event.hpp"
#include "engine/scene/GameObject.hpp"

#include <vector>

namespace Brambleton::Tools {

class BackButtonRegister : public IBackButtonRegister {
public:
    std::vector<Engine::Ref<Engine::GameObject>> toRegister;
    Engine::Event<> backCallback;

    void ToResolve() override;
    // Resolves as the back key would, then leaves the stack.
    void ManualResolve();
    void UnRegister();
};

} // namespace Brambleton::Tools
