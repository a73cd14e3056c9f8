/*
 * Plays an animation clip onto a Transform through three optional curves, for position, scale and
 * rotation. The caller keeps the clock and the starting pose: it can take the pose with ReadPose
 * and passes it to EasyUpdate, ApplyAt or ApplyLast. These lead to ApplyChannels, which evaluates
 * each curve in use and hands the value to Apply. ReadPose and Apply pick world or local by the
 * same isWorld(), so a cached pose and the values added to it share one space.
 */
#include "toolkit/animation/AnimationClipMinified.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cmath>

namespace Brambleton::Tools {
namespace {
using Self = AnimationClipMinified;

// Rotation is written last, after a world scale has detached and reattached the target.
constexpr Self::Which kOrder[] = {Self::Which::Position, Self::Which::Scale, Self::Which::Rotation};
} // namespace

AnimationClipMinified::Channel& AnimationClipMinified::ChannelOf(Which which) {
    switch (which) {
    case Which::Position:
        return position;
    case Which::Scale:
        return scale;
    case Which::Rotation:
        break;
    }
    return rotation;
}

void AnimationClipMinified::ReadPose(const Engine::Transform& target, Engine::Vector3& outPosition,
                                     Engine::Vector3& outRotation, Engine::Vector3& outScale) const {
    if (isWorld()) {
        outPosition = target.position();
        outRotation = target.eulerAngles();
        outScale = target.lossyScale();
    } else {
        outPosition = target.localPosition();
        outRotation = target.localEulerAngles();
        outScale = target.localScale();
    }
}

void AnimationClipMinified::Apply(Engine::Transform& target, Which which, Engine::Vector3 value) const {
    const bool world = isWorld();
    switch (which) {
    case Which::Position:
        world ? target.SetPosition(value) : target.SetLocalPosition(value);
        break;
    case Which::Rotation:
        world ? target.SetEulerAngles(value) : target.SetLocalEulerAngles(value);
        break;
    case Which::Scale:
        if (!world) {
            target.SetLocalScale(value);
            break;
        }
        // Without a parent, the local scale is the world scale, so the target is detached while it
        // is set. The parent must be read before detaching, and passing true has to make SetParent
        // keep the world pose.
        Engine::Transform* parent = target.parent();
        target.SetParent(nullptr, true);
        target.SetLocalScale(value);
        target.SetParent(parent, true);
        break;
    }
}

void AnimationClipMinified::ApplyAt(Engine::Transform& target, float t, Engine::Vector3 cachedPosition,
                                    Engine::Vector3 cachedRotation, Engine::Vector3 cachedScale) {
    // ApplyChannels takes a negative time to mean the curve's last position, so a time below zero
    // is raised to 0; otherwise -0.01 would jump to the end pose.
    ApplyChannels(target, std::max(t, 0.0f), cachedPosition, cachedRotation, cachedScale);
}

void AnimationClipMinified::ApplyLast(Engine::Transform& target, Engine::Vector3 cachedPosition,
                                      Engine::Vector3 cachedRotation, Engine::Vector3 cachedScale) {
    ApplyChannels(target, -1, cachedPosition, cachedRotation, cachedScale);
}

void AnimationClipMinified::ApplyChannels(Engine::Transform& target, float t, Engine::Vector3 cachedPosition,
                                          Engine::Vector3 cachedRotation, Engine::Vector3 cachedScale) {
    const bool relative = isRelative();
    for (const Which which : kOrder) {
        Channel& channel = ChannelOf(which);
        if (!channel.isUse) {
            continue;
        }
        const Engine::Vector3 cached = which == Which::Position ? cachedPosition
                                       : which == Which::Scale  ? cachedScale
                                                                : cachedRotation;
        const Engine::Vector3 value = t < 0 ? channel.curve.LastPosition() : channel.curve.Evaluate(t);
        // With a cached x of 5 and a curve value of 2, a relative clip writes 7 and any other
        // writes 2. Rotations are added as Euler angles, axis by axis.
        Apply(target, which, (relative ? cached : Engine::Vector3{}) + value);
    }
}

void AnimationClipMinified::EasyUpdate(Engine::Transform& target, AnimationClipMinified& animation,
                                       float time, Engine::Vector3 cachedPosition,
                                       Engine::Vector3 cachedRotation, Engine::Vector3 cachedScale) {
    float t = time / animation.duration;
    if (animation.loops()) {
        // Keeps the fraction of the current round: time 5 over duration 2 gives 2.5, which becomes
        // 0.5.
        t = std::fmod(t, 1.0f);
    } else if (t >= 1) {
        if (!animation.goBackToFirstFrameAtEnd) {
            // The target keeps the pose it already has; ApplyLast is the way to set the end pose
            // itself.
            return;
        }
        t = 0;
    }
    animation.ApplyAt(target, t, cachedPosition, cachedRotation, cachedScale);
}

void RegisterAnimationClipMinified() {
    // The strings are registered names apart from the C++ ones, so renaming an enumerator or
    // member does not change them.
    Engine::RegisterEnum<Self::ELoop>(
        {{"None", Self::ELoop::None}, {"PingPong", Self::ELoop::PingPong}, {"Loop", Self::ELoop::Loop}});
    Engine::RegisterEnum<Self::ESpace>({{"Relatif_World", Self::ESpace::Relatif_World},
                                        {"Relatif_Local", Self::ESpace::Relatif_Local},
                                        {"Force_World", Self::ESpace::Force_World},
                                        {"Force_Local", Self::ESpace::Force_Local}});
    // Channel goes before the clip, whose position, rotation and scale are of this type.
    Engine::Reflect<Self::Channel>("AnimationClipMinified.Channel")
        .Field("isUse", &Self::Channel::isUse)
        .Field("curve", &Self::Channel::curve);
    Engine::Reflect<Self::CurveByName>("AnimationClipMinified.CurveByName")
        .Field("name", &Self::CurveByName::name)
        .Field("curve", &Self::CurveByName::curve);
    Engine::Reflect<Self>("AnimationClipMinified")
        .Base<Engine::DataAsset>()
        .Field("position", &Self::position)
        .Field("rotation", &Self::rotation)
        .Field("scale", &Self::scale)
        .Field("customCurve", &Self::customCurve)
        .Field("duration", &Self::duration)
        .Field("loop", &Self::loop)
        .Field("space", &Self::space)
        .Field("goBackToFirstFrameAtEnd", &Self::goBackToFirstFrameAtEnd)
        .Field("resetToInitialStateWhenAborted", &Self::resetToInitialStateWhenAborted);
}

} // namespace Brambleton::Tools
