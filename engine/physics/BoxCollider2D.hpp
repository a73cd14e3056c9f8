#pragma once
// A rectangle centred on the collider's offset.

#include "engine/physics/Collider2D.hpp"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    bool OverlapPoint(Vector2 point) const override;
};

} // namespace Engine
