#pragma once
// Starts a scene's intro (fires its selectors) before the first frame, each time it is enabled, or when
// the transition screen reaches a chosen step.

#include "toolkit/core/singleton/TransitionEvent.hpp"
#include "toolkit/interaction/Selector.hpp"
#include "toolkit/transition/TransitionSubscription.hpp"

#include "engine/scene/Component.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Tools {

class CinematicEvent : public Engine::Component {
public:
    enum class LaunchType : std::int32_t { Awake = 0, Transition = 1, Enable = 2 };

    LaunchType typeLaunch = LaunchType::Awake;
    // The step that launches the intro with LaunchType::Transition.
    TransitionState stateTransition = TransitionState::Open;
    std::vector<Selector> onAwake;

    // Fires onAwake in order.
    void LaunchCinematic();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    TransitionSubscription subscription_;
};

} // namespace Brambleton::Tools
