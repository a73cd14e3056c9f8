/*
 * Records the position at Start and each frame places the object at that point plus a sine offset
 * along one axis.
 */
#include "toolkit/motion/MoveSin.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>

namespace Brambleton::Tools {

void MoveSin::Start() {
    startPos = transform()->position();
}

void MoveSin::Update() {
    if (!leftRight && !upDown) {
        return;
    }
    // With delta 1.5 and speed 2 the offset stays within -1.5 to 1.5 and repeats every pi (about
    // 3.14) units of time.
    const float swing = delta * std::sin(Engine::Time::time() * speed);
    // Starting from startPos keeps offsets from adding up from frame to frame.
    Engine::Vector3 position = startPos;
    (leftRight ? position.x : position.y) += swing;
    transform()->SetPosition(position);
}

void RegisterMoveSin() {
    Engine::Reflect<MoveSin>("MoveSin")
        .Base<Engine::Component>()
        .Field("delta", &MoveSin::delta)
        .Field("speed", &MoveSin::speed)
        .Field("startPos", &MoveSin::startPos)
        .Field("leftRight", &MoveSin::leftRight)
        .Field("upDown", &MoveSin::upDown);
}

} // namespace Brambleton::Tools
