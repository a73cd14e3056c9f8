#pragma once
// Starts its object's animation at a random point when enabled, so that many copies of one animated prop
// do not move in step.

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class RandomStartAnimation : public Engine::Component {
public:
    bool PlayOnWake = true;

    // Replays the current state of the state machine's first layer from a random normalised time in
    // [0.1, 1]; without a state machine, moves the legacy clip to a random time within its length.
    void PlayCurrentAnimationAtRandomTime();

protected:
    void OnEnable() override;
};

} // namespace Brambleton::Tools
