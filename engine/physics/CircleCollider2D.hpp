#pragma once
// A disc around the collider's offset; the radius grows with the larger of the object's x and y scale,
// so the shape stays round.

#include "engine/physics/Collider2D.hpp"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    bool OverlapPoint(Vector2 point) const override;
};

} // namespace Engine
