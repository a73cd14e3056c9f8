#pragma once
// The quit button of the exit confirmation: Execute quits the application.

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class ExitApps : public Engine::Component {
public:
    virtual void Execute();
};

} // namespace Brambleton::Tools
