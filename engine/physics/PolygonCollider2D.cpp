/*
 * Tests a world point against the authored outline through the shared polygon test, reading points
 * afresh on each call, so edits count from the next query.
 */
#include "engine/physics/PolygonCollider2D.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/physics/Geometry2D.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {

bool PolygonCollider2D::OverlapPoint(Vector2 point) const {
    return Geometry2D::PolygonContains(transform()->localToWorldMatrix(), offset, points, point);
}

void RegisterPolygonCollider2D() {
    Reflect<PolygonCollider2D>("PolygonCollider2D")
        .Base<Collider2D>()
        .Field("points", &PolygonCollider2D::points);
}

} // namespace Engine
