#pragma once
// A closed outline (one path, concave allowed) in the object's local space, shifted by the offset.

#include "engine/physics/Collider2D.hpp"

#include <vector>

namespace Engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points;

    bool OverlapPoint(Vector2 point) const override;
};

} // namespace Engine
