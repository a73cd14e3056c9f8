#pragma once
// The limits of one camera target: orbit angles around its own object's rotation, and pan bounds with
// elastic margins that values may enter and are pulled back from over time.

#include "engine/math/Quaternion.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/math/Vector4.hpp"
#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class Delimitor : public Engine::Component {
public:
    // No angle limit at all.
    bool circular = false;
    // Yaw is free; pitch stays limited.
    bool around = false;
    // Not read by the limits.
    Engine::Vector3 center{0.0f, 0.0f, -5.0f};
    // Degrees the pitch may rise above, or fall below, the reference pitch; the same for the yaw.
    float up = 75.0f;
    float right = 90.0f;
    float left = 90.0f;
    float down = 40.0f;
    // Hard pan bounds, in the space of the camera's pan offset.
    Engine::Rect bounds;
    // Elastic margins: x beyond the left edge, y below the bottom, z beyond the right edge, w above the top.
    Engine::Vector4 limits;
    bool useElasticity = true;
    // Fraction per second of the way back from a margin.
    float elasticity = 0.2f;

    bool Spherical() const { return circular; }
    bool Circular() const { return around; }

    // The rotation with its pitch and yaw kept within the limits around this object's own rotation.
    Engine::Quaternion Limit(Engine::Quaternion rotation) const;
    // The pan offset kept within the bounds (or their margins, pulled back by a step).
    Engine::Vector2 Limit(Engine::Vector2 position) const;
    // The centre of the visible rectangle, moved so that the rectangle stays within the bounds; on an axis
    // where the rectangle is at least as large as the bounds, held on 0.
    Engine::Vector2 Limit(Engine::Rect rect) const;

    // Brings an angle in degrees into (-180, 180] (from within one turn of it).
    static float ClampAngle(float value);

private:
    // One step of the pull back from a margin: elasticity times the frame time, within [0, 1].
    float Step() const;
    // One coordinate of Limit(position), within [min, min + size] and the margins below and above.
    float LimitCoordinate(float value, float min, float size, float lowMargin, float highMargin) const;
    // One axis of Limit(rect), for a rectangle spanning [rectMin, rectMin + size].
    float LimitSpan(float rectMin, float size, float min, float boundsSize, float lowMargin,
                    float highMargin) const;
};

} // namespace Brambleton::Tools
