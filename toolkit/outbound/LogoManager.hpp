#pragma once
// Shows the logo overlay when created.

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class LogoManager : public Engine::Component {
protected:
    void Awake() override;
};

} // namespace Brambleton::Tools
