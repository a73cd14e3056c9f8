#pragma once
// The button that opens the information pop-up; where the progress cannot be deleted (outside the menu)
// it removes itself.

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class InfoCaller : public Engine::Component {
protected:
    void Start() override;
};

} // namespace Brambleton::Tools
