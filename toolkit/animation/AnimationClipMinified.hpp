#pragma once
// A small keyframe animation of one object's position, rotation (Euler degrees) and scale, authored as
// data: each channel is three curves over a normalised time from 0 to 1, applied as offsets from where
// the object started or as absolute values, in world or local space.

#include "toolkit/animation/AnimationCurveV3.hpp"

#include "engine/animation/AnimationCurve.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/math/Vector3.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Brambleton::Tools {

class AnimationClipMinified : public Engine::DataAsset {
public:
    enum class ELoop : std::int32_t { None = 0, PingPong = 1, Loop = 2 };
    enum class ESpace : std::int32_t {
        Relatif_World = 0,
        Relatif_Local = 1,
        Force_World = 2,
        Force_Local = 3
    };

    struct Channel {
        bool isUse = false;
        Property::AnimationCurveV3 curve;
    };
    struct CurveByName {
        std::string name;
        Engine::AnimationCurve curve;
    };
    // The three channels, in the order they are applied.
    enum class Which { Position, Scale, Rotation };

    Channel position;
    Channel rotation;
    Channel scale;
    std::vector<CurveByName> customCurve;
    // Seconds of one pass.
    float duration = 1;
    ELoop loop = ELoop::None;
    ESpace space = ESpace::Force_Local;
    // A clip that does not loop ends on its first frame instead of its last.
    bool goBackToFirstFrameAtEnd = true;
    bool resetToInitialStateWhenAborted = true;

    bool isRelative() const { return space == ESpace::Relatif_World || space == ESpace::Relatif_Local; }
    bool isWorld() const { return space == ESpace::Relatif_World || space == ESpace::Force_World; }
    bool loops() const { return loop != ELoop::None; }

    Channel& ChannelOf(Which which);

    // The target's position, Euler angles and scale in this clip's space.
    void ReadPose(const Engine::Transform& target, Engine::Vector3& outPosition, Engine::Vector3& outRotation,
                  Engine::Vector3& outScale) const;
    // Sets one channel of the target in this clip's space. World scale is set with the target detached
    // from its parent for a moment, so that its local scale is its world scale.
    void Apply(Engine::Transform& target, Which which, Engine::Vector3 value) const;
    // The pose at normalised time `t` of every channel in use, on top of the cached pose when relative.
    void ApplyAt(Engine::Transform& target, float t, Engine::Vector3 cachedPosition,
                 Engine::Vector3 cachedRotation, Engine::Vector3 cachedScale);
    // The same with each curve's last key.
    void ApplyLast(Engine::Transform& target, Engine::Vector3 cachedPosition, Engine::Vector3 cachedRotation,
                   Engine::Vector3 cachedScale);

    // A one-shot pose `time` seconds into the clip: looping clips wrap (without ping-pong); a clip that
    // does not loop shows its first frame past its end, or stays unchanged when it keeps its last.
    static void EasyUpdate(Engine::Transform& target, AnimationClipMinified& animation, float time,
                           Engine::Vector3 cachedPosition = {}, Engine::Vector3 cachedRotation = {},
                           Engine::Vector3 cachedScale = {});

private:
    // A negative `t` takes the last keys.
    void ApplyChannels(Engine::Transform& target, float t, Engine::Vector3 cachedPosition,
                       Engine::Vector3 cachedRotation, Engine::Vector3 cachedScale);
};

} // namespace Brambleton::Tools
