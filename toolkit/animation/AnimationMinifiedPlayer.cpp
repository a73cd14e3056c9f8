/*
 * Runs one clip on one object from a clock that Updating advances and frameProgress turns into a
 * position on the curves. Hold comes first: it stores the starting pose, which relative clips
 * build on and which Releasing may restore, and it sets the length of a pass. Updating also lowers
 * the lifetime of a clip that does not loop, and ReleaseCondition reads that to end it.
 */
#include "toolkit/animation/AnimationMinifiedPlayer.hpp"

#include "engine/runtime/Time.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>

namespace Brambleton::Tools {
namespace {
using Which = AnimationClipMinified::Which;
} // namespace

float AnimationMinifiedPlayer::Lifetime() const {
    const AnimationClipMinified* clip = elements.get();
    return clip != nullptr && clip->loops() ? -1.0f : totalDuration;
}

void AnimationMinifiedPlayer::Hold() {
    const AnimationClipMinified* clip = elements.get();
    const Engine::GameObject* animated = target.get();
    if (clip != nullptr && animated != nullptr) {
        clip->ReadPose(*animated->transform(), cachedPosition, cachedRotation, cachedScale);
    }
    loopProgress = 0;
    pong = false;
    // A 2 second clip at scale 1.5 takes 3 seconds, so a larger scale plays slower. Without a clip
    // the lifetime is 0 and ReleaseCondition holds at once.
    totalDuration = lifetime = clip != nullptr ? clip->duration * scale : 0;
    Player::Hold();
}

bool AnimationMinifiedPlayer::ReleaseCondition() {
    // Updating never lowers the lifetime of a looping clip, so that one keeps its starting value
    // and meets this condition only by losing its clip or target.
    return lifetime <= 0 || elements.IsNull() || target.IsNull();
}

void AnimationMinifiedPlayer::Releasing() {
    const AnimationClipMinified* clip = elements.get();
    Engine::GameObject* animated = target.get();
    if (!abort || clip == nullptr || animated == nullptr || !clip->resetToInitialStateWhenAborted) {
        return;
    }
    // All three channels are written back, even those the clip does not use, so changes other code
    // made to them since Hold are overwritten.
    Engine::Transform& placed = *animated->transform();
    clip->Apply(placed, Which::Position, cachedPosition);
    clip->Apply(placed, Which::Scale, cachedScale);
    clip->Apply(placed, Which::Rotation, cachedRotation);
}

void AnimationMinifiedPlayer::Updating() {
    AnimationClipMinified* clip = elements.get();
    Engine::GameObject* animated = target.get();
    if (clip == nullptr || animated == nullptr) {
        return;
    }
    loopProgress += Engine::Time::deltaTime();
    if (!clip->loops()) {
        // Must come before frameProgress, which sets a finished clock back to 0. With a pass of 2
        // s and a clock at 2.1, lifetime becomes -0.1 and the player can end; taken afterwards it
        // would be 2 again.
        lifetime = totalDuration - loopProgress;
        // At or past the end: a clock that lands on the end exactly ends on the last frame as well.
        if (lifetime <= 0 && !clip->goBackToFirstFrameAtEnd) {
            // Returning here keeps ApplyAt from drawing the first frame over the last one.
            ForceLastFrame();
            return;
        }
    }
    // Only the first read of a frame wraps the clock, so one read serves every channel.
    if (clip->position.isUse || clip->scale.isUse || clip->rotation.isUse) {
        clip->ApplyAt(*animated->transform(), frameProgress(), cachedPosition, cachedRotation, cachedScale);
    }
}

// Needs a positive totalDuration, since both the remainder and the division use it; the container
// refuses to play anything else.
float AnimationMinifiedPlayer::frameProgress() {
    const AnimationClipMinified* clip = elements.get();
    const AnimationClipMinified::ELoop loop =
        clip != nullptr ? clip->loop : AnimationClipMinified::ELoop::None;
    // A clock that lands on the end exactly turns a ping-pong too, so that it never jumps to the other end.
    const bool passed = loopProgress >= totalDuration;
    if (loop == AnimationClipMinified::ELoop::None && passed) {
        loopProgress = 0;
    } else {
        if (loop == AnimationClipMinified::ELoop::PingPong && passed) {
            pong = !pong;
        }
        // The remainder carries the overshoot into the next pass. With a pass of 2 s and a clock
        // at 2.5, the clock becomes 0.5 and progress 0.25; a ping-pong that just turned backwards
        // returns 0.75.
        loopProgress = std::fmod(loopProgress, totalDuration);
    }
    const float progress = loopProgress / totalDuration;
    return pong ? 1 - progress : progress;
}

int AnimationMinifiedPlayer::GetCustomSettingId(const std::string& name) const {
    const AnimationClipMinified* clip = elements.get();
    if (clip == nullptr) {
        return -1;
    }
    for (std::size_t index = 0; index < clip->customCurve.size(); ++index) {
        if (clip->customCurve[index].name == name) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

float AnimationMinifiedPlayer::Eval(int customSettingID) {
    // This read can wrap the clock just as the one in Updating does; a second read in the same
    // frame finds it already inside the pass and changes nothing.
    const float progress = frameProgress();
    return elements->customCurve[static_cast<std::size_t>(customSettingID)].curve.Evaluate(progress);
}

float AnimationMinifiedPlayer::Eval(const std::string& customSettingName) {
    return Eval(GetCustomSettingId(customSettingName));
}

void AnimationMinifiedPlayer::ForceLastFrame() {
    AnimationClipMinified* clip = elements.get();
    if (Engine::GameObject* animated = target.get(); clip != nullptr && animated != nullptr) {
        // Takes the last keys' values instead of sampling at 1, so a curve whose last key lies at
        // another time still ends on that key. The clock and direction are left alone.
        clip->ApplyLast(*animated->transform(), cachedPosition, cachedRotation, cachedScale);
    }
}

} // namespace Brambleton::Tools
