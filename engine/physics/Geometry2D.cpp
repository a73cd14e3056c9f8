/*
 * Places local outlines in the world point by point and measures a world point against them there,
 * so distances and the contact slop are in world units even under scaling. The containment test
 * and the polyline distance both walk consecutive points and share the segment distance.
 */
#include "engine/physics/Geometry2D.hpp"

#include <algorithm>
#include <limits>

namespace Engine::Geometry2D {

Vector2 ToWorld(const Matrix4x4& localToWorld, Vector2 local) {
    return ToVector2(localToWorld.MultiplyPoint3x4(ToVector3(local)));
}

float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 along = b - a;
    const float lengthSquared = along.sqrMagnitude();
    // Clamping t keeps the nearest point between the ends; a segment of zero length has no
    // direction, so its start is used.
    const float t =
        lengthSquared > 0.0f ? std::clamp(Vector2::Dot(point - a, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(point, a + along * t);
}

bool PolygonContains(const Matrix4x4& localToWorld, Vector2 offset, std::span<const Vector2> points,
                     Vector2 point) {
    if (points.size() < 3) {
        return false;
    }
    bool inside = false;
    // Starting from the last point includes the closing side.
    Vector2 previous = ToWorld(localToWorld, offset + points.back());
    for (const Vector2 local : points) {
        const Vector2 current = ToWorld(localToWorld, offset + local);
        if (DistanceToSegment(point, previous, current) <= kContactSlop) {
            return true;
        }
        // Counting only one end as above makes a ray through a shared vertex cross once, skips
        // level sides and keeps the divisor below nonzero.
        if ((current.y > point.y) != (previous.y > point.y)) {
            const float crossingX =
                current.x + (previous.x - current.x) * (point.y - current.y) / (previous.y - current.y);
            if (point.x < crossingX) {
                inside = !inside;
            }
        }
        previous = current;
    }
    return inside;
}

float DistanceToPolyline(const Matrix4x4& localToWorld, Vector2 offset, std::span<const Vector2> points,
                         Vector2 point) {
    if (points.empty()) {
        return std::numeric_limits<float>::infinity();
    }
    Vector2 previous = ToWorld(localToWorld, offset + points.front());
    // Covers a line of a single point, which has no segments.
    float nearest = Vector2::Distance(point, previous);
    for (const Vector2 local : points.subspan(1)) {
        const Vector2 current = ToWorld(localToWorld, offset + local);
        nearest = std::min(nearest, DistanceToSegment(point, previous, current));
        previous = current;
    }
    return nearest;
}

} // namespace Engine::Geometry2D
