#pragma once
// Keeps this object beside a moving target (the hint pointer beside what it points at), in front of the
// picture.

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Nookfinder {

class FollowWithOffset : public Engine::Component {
public:
    // The depth that keeps the follower in front of the picture.
    static constexpr float FrontZ = -15;

    Engine::Ref<Engine::GameObject> target;
    Engine::Vector3 offset;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

} // namespace Brambleton::Nookfinder
