#pragma once
// A sine bob about the starting position, sideways or up and down (sideways wins when both are set).

#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class MoveSin : public Engine::Component {
public:
    float delta = 1.5f;
    float speed = 2;
    Engine::Vector3 startPos;
    bool leftRight = false;
    bool upDown = false;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Brambleton::Tools
