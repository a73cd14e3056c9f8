/*
 * Tests a world point against a rectangle by handing its four local corners to the shared polygon
 * test, which applies the offset and the object's matrix, so rotation and scale count.
 */
#include "engine/physics/BoxCollider2D.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/physics/Geometry2D.hpp"
#include "engine/scene/Transform.hpp"

#include <array>

namespace Engine {

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    const Vector2 half = size * 0.5f;
    // The corners go round the outline in order, since neighbours in the list form the edges.
    const std::array<Vector2, 4> corners{
        {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}}};
    return Geometry2D::PolygonContains(transform()->localToWorldMatrix(), offset, corners, point);
}

void RegisterBoxCollider2D() {
    Reflect<BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

} // namespace Engine
