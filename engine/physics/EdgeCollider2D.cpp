#include "engine/physics/EdgeCollider2D.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/physics/Geometry2D.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>

namespace Engine {

bool EdgeCollider2D::OverlapPoint(Vector2 point) const {
    // A line without thickness would be missed by every float query; the slop gives it a hair's width.
    const float reach = std::max(edgeRadius, Geometry2D::kContactSlop);
    return Geometry2D::DistanceToPolyline(transform()->localToWorldMatrix(), offset, points, point) <= reach;
}

void RegisterEdgeCollider2D() {
    Reflect<EdgeCollider2D>("EdgeCollider2D")
        .Base<Collider2D>()
        .Field("points", &EdgeCollider2D::points)
        .Field("edgeRadius", &EdgeCollider2D::edgeRadius);
}

} // namespace Engine
