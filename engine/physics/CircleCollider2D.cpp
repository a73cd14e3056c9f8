/*
 * Tests a world point against a disc by comparing its distance from the transformed offset with a
 * scaled radius.
 */
#include "engine/physics/CircleCollider2D.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/physics/Geometry2D.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    const Vector3 scale = transform()->lossyScale();
    // A radius of 0.5 under scale (2, -3) becomes 1.5; the absolute values keep mirrored objects
    // from getting a negative radius.
    const float worldRadius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    const Vector2 center = Geometry2D::ToWorld(transform()->localToWorldMatrix(), offset);
    return Vector2::Distance(point, center) <= worldRadius + Geometry2D::kContactSlop;
}

void RegisterCircleCollider2D() {
    Reflect<CircleCollider2D>("CircleCollider2D")
        .Base<Collider2D>()
        .Field("radius", &CircleCollider2D::radius);
}

} // namespace Engine
