#pragma once
// Plays a minified clip on a target: remembers the target's starting pose, advances a clock each frame,
// maps it to a progress by the clip's loop mode and writes the curves' values in the clip's space. A clip
// that loops never ends by itself; one that does not ends when its clock passes its duration.

#include "toolkit/animation/AnimationClipMinified.hpp"
#include "toolkit/core/player/Player.hpp"

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/GameObject.hpp"

#include <string>

namespace Brambleton::Tools {

class AnimationMinifiedPlayer : public Player<Engine::Ref<AnimationClipMinified>> {
public:
    // The time scale given by the container.
    float scale = 1;
    Engine::Ref<Engine::GameObject> target;
    // Seconds of one pass: the clip's duration times `scale`.
    float totalDuration = 0;
    // The clock within the current pass.
    float loopProgress = 0;
    Engine::Vector3 cachedPosition;
    Engine::Vector3 cachedScale;
    Engine::Vector3 cachedRotation;
    // The ping-pong pass runs backwards.
    bool pong = false;

    // -1 (endless) when the clip loops.
    float Lifetime() const override;
    // The clip decides the lifetime; a written one is ignored.
    void SetLifetime(float) override {}
    // Restarts the pass; the direction and the starting pose stay.
    void Reset() override { loopProgress = 0; }
    void Hold() override;
    // Also true once the clip or the target is gone: there is nothing left to animate.
    bool ReleaseCondition() override;
    // An aborted player puts the starting pose back when its clip asks for it.
    void Releasing() override;
    void Updating() override;
    // A paused player simply holds its pose.
    void Pausing() override {}
    void Resuming() override {}

    // The progress of the pass, 0 to 1; reading it wraps the clock and turns a ping-pong around.
    float frameProgress();
    // The position of the first custom curve with that name, -1 when none.
    int GetCustomSettingId(const std::string& name) const;
    // A custom curve at `frameProgress`; the position must exist.
    float Eval(int customSettingID);
    float Eval(const std::string& customSettingName);
    // Each used channel at its curves' last keys.
    void ForceLastFrame();
};

} // namespace Brambleton::Tools
