#pragma once
// One collider found by a 2D query.

#include "engine/math/Vector2.hpp"

namespace Engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    // Where the ray meets the collider's plane, in world x and y.
    Vector2 point;
    // Along the ray, from its origin.
    float distance = 0.0f;
    Transform* transform = nullptr;
};

} // namespace Engine
