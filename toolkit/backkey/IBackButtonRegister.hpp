#pragma once
// A component that says what the device back key does while it is on top of the back-button stack of
// Exit. Enabling it pushes it onto that stack; what disabling does depends on the register.

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class IBackButtonRegister : public Engine::Component {
public:
    // What the back key does; Exit has already taken the register off the stack.
    virtual void ToResolve() = 0;

protected:
    void OnEnable() override;
};

} // namespace Brambleton::Tools
