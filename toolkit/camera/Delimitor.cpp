/*
 * Holds a camera's orbit angles and pan offset inside configured limits, either at once or by
 * easing them back. Rotations are clamped as signed pitch and yaw around this object's own
 * rotation, while both pan overloads work axis by axis and end in LimitCoordinate. No method
 * stores anything: each result depends on the argument, the fields, this transform and the frame
 * time, so easing only progresses when the caller feeds the result back in on later frames.
 */
#include "toolkit/camera/Delimitor.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>
#include <limits>

namespace Brambleton::Tools {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

} // namespace

Engine::Quaternion Delimitor::Limit(Engine::Quaternion rotation) const {
    // Euler angles come in [0, 360): normalising turns them into signed offsets that clamp sensibly.
    const Engine::Vector3 angles = rotation.eulerAngles();
    const float pitch = ClampAngle(angles.x);
    const float yaw = ClampAngle(angles.y);
    const Engine::Vector3 reference = transform()->rotation().eulerAngles();
    const float referencePitch = ClampAngle(reference.x);
    const float referenceYaw = ClampAngle(reference.y);

    float limitedPitch = pitch;
    float limitedYaw = yaw;
    // circular skips both clamps, so the elastic blend below then has nothing to pull and the
    // angles pass through.
    if (!circular) {
        limitedPitch = Engine::Mathf::Clamp(pitch, referencePitch - down, referencePitch + up);
        if (!around) {
            limitedYaw = Engine::Mathf::Clamp(yaw, referenceYaw - left, referenceYaw + right);
        }
    }
    // Angles have no outer margin, unlike pan: with a maximum pitch of 75 and a step of 0.1, a
    // pitch of 95 comes back as 93.
    if (useElasticity) {
        limitedPitch = pitch + (limitedPitch - pitch) * Step();
        limitedYaw = yaw + (limitedYaw - yaw) * Step();
    }
    // Roll is always dropped, even when no limit applies.
    return Engine::Quaternion::Euler(limitedPitch, limitedYaw, 0.0f);
}

Engine::Vector2 Delimitor::Limit(Engine::Vector2 position) const {
    return {LimitCoordinate(position.x, bounds.x, bounds.width, limits.x, limits.z),
            LimitCoordinate(position.y, bounds.y, bounds.height, limits.y, limits.w)};
}

Engine::Vector2 Delimitor::Limit(Engine::Rect rect) const {
    return {LimitSpan(rect.x, rect.width, bounds.x, bounds.width, limits.x, limits.z),
            LimitSpan(rect.y, rect.height, bounds.y, bounds.height, limits.y, limits.w)};
}

float Delimitor::ClampAngle(float value) {
    // The integer part, truncated toward zero, decides: 180.5 and -180.5 are kept as they are.
    if (std::trunc(value) > 180.0f && value != kInfinity) {
        value -= 360.0f;
    }
    if (std::trunc(value) < -180.0f || value == kInfinity) {
        value += 360.0f;
    }
    return value;
}

float Delimitor::Step() const {
    // The clamp makes a very long frame land on the limit instead of overshooting it.
    return Engine::Mathf::Clamp01(elasticity * Engine::Time::deltaTime());
}

float Delimitor::LimitCoordinate(float value, float min, float size, float lowMargin,
                                 float highMargin) const {
    const float hard = Engine::Mathf::Clamp(value, min, min + size);
    if (!useElasticity) {
        return hard;
    }
    // The margin edge is a hard stop, and the pull starts from there: for bounds 0 to 10, a margin
    // of 2 and a step of 0.1, 15 is cut to 12 and returned as 11.8.
    const float soft = Engine::Mathf::Clamp(value, min - lowMargin, min + size + highMargin);
    return soft + (hard - soft) * Step();
}

float Delimitor::LimitSpan(float rectMin, float size, float min, float boundsSize, float lowMargin,
                           float highMargin) const {
    if (boundsSize > size) {
        const float centre = rectMin + size / 2.0f;
        // Each edge is limited separately and turned back into a centre. With bounds 0 to 10, a
        // view from 8 to 12 and no elasticity, low is 10 and high is 8, so the centre moves from
        // 10 to 8.
        const float low = size / 2.0f + LimitCoordinate(rectMin, min, boundsSize, lowMargin, highMargin);
        const float high =
            LimitCoordinate(rectMin + size, min, boundsSize, lowMargin, highMargin) - size / 2.0f;
        return centre < low ? low : (centre > high ? high : centre);
    }
    // The view covers the bounds on this axis: it is held centred on the target.
    if (!useElasticity) {
        return 0.0f;
    }
    // Here the margins are measured from 0, not from the edges of the bounds.
    const float centre = Engine::Mathf::Clamp(rectMin + size / 2.0f, -lowMargin, highMargin);
    return centre + (0.0f - centre) * Step();
}

void RegisterDelimitor() {
    // GetCopyOf copies registered fields, so a new field must be added here to be carried over.
    Engine::Reflect<Delimitor>("Delimitor")
        .Base<Engine::Component>()
        .Field("circular", &Delimitor::circular)
        .Field("around", &Delimitor::around)
        .Field("center", &Delimitor::center)
        .Field("up", &Delimitor::up)
        .Field("right", &Delimitor::right)
        .Field("left", &Delimitor::left)
        .Field("down", &Delimitor::down)
        .Field("bounds", &Delimitor::bounds)
        .Field("limits", &Delimitor::limits)
        .Field("useElasticity", &Delimitor::useElasticity)
        .Field("elasticity", &Delimitor::elasticity);
}

} // namespace Brambleton::Tools
