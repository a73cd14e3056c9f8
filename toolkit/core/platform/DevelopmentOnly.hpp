#pragma once
// Marks a scene object as present only in development builds: in any other build the object destroys
// itself when created; in a development build only this marker goes away.

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class DevelopmentOnly : public Engine::Component {
protected:
    void Awake() override;
};

} // namespace Brambleton::Tools
