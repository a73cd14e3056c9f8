#pragma once
// Followers (eyes' pupils, say) that lean toward a target or the finger while it comes near, showing and
// hiding decorations as it activates and runs out.

#include "toolkit/interaction/Selector.hpp"

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder {

class FollowTarget : public Engine::Component {
public:
    enum class Trigger : std::int32_t { Continuous = 0, Signal = 1 };
    enum class State : std::int32_t { Active = 0, Inactive = 1 };

    // The fraction of the target's offset that the followers take.
    float follow = 1;
    // The largest distance of a follower from its parent.
    float limit = 0.15f;
    // None: follow the finger.
    Engine::Ref<Engine::Transform> target;
    std::vector<Engine::Ref<Engine::GameObject>> toShow;
    std::vector<Engine::Ref<Engine::GameObject>> toFollow_Show;
    std::vector<Engine::Ref<Engine::GameObject>> toHide;
    Trigger triggerCondition = Trigger::Continuous;
    float distanceActivation = 2;
    float stayActiveFor = 2;
    std::vector<Tools::Selector> onFollowStart;

    // Each follower's local position when created, by its index in toFollow_Show.
    std::vector<Engine::Vector3> offset;
    Engine::Vector3 lastTargetPosition;
    State internalState = State::Inactive;
    float activeFor = 0;

    // Runs one activation test when triggered by signal; nothing otherwise.
    void SignalSend();
    void Change_Show_Hide(bool shouldShow);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Compute();
    void CheckActivation();
    // Activates when the point lies within reach in the picture's plane.
    void ActivateIfNear(Engine::Vector3 point);
    void MoveFollowers();
};

} // namespace Brambleton::Nookfinder
