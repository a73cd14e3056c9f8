/*
 * Records the gap to the target in OnEnable and reapplies its x and y in LateUpdate, while z is
 * fixed at FrontZ. A target assigned later keeps the stored offset until the component is enabled
 * again.
 */
#include "game/motion/FollowWithOffset.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Transform.hpp"

namespace Brambleton::Nookfinder {

void FollowWithOffset::OnEnable() {
    if (target) {
        offset = transform()->position() - target->transform()->position();
    }
}

void FollowWithOffset::LateUpdate() {
    if (target) {
        const Engine::Vector3 followed = target->transform()->position();
        transform()->SetPosition({followed.x + offset.x, followed.y + offset.y, FrontZ});
    }
}

void RegisterFollowWithOffset() {
    Engine::Reflect<FollowWithOffset>("FollowWithOffset")
        .Base<Engine::Component>()
        .Field("target", &FollowWithOffset::target)
        .Field("offset", &FollowWithOffset::offset);
}

} // namespace Brambleton::Nookfinder
