#pragma once
// An open line through its points (object's local space, shifted by the offset), thickened by
// edgeRadius in world units; points within that distance of the line overlap it.

#include "engine/physics/Collider2D.hpp"

#include <vector>

namespace Engine {

class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius = 0.0f;

    bool OverlapPoint(Vector2 point) const override;
};

} // namespace Engine
