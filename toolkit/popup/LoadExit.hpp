#pragma once
// Brings the exit confirmation into the scene (finding or making the PopUpExit singleton and showing its
// object), then removes its own object.

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class LoadExit : public Engine::Component {
protected:
    void Awake() override;
};

} // namespace Brambleton::Tools
