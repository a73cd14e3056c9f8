#pragma once
// One collider surface found by a 3D ray cast.

#include "engine/math/Vector3.hpp"

namespace Engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    // Unit surface normal at the point; for a mesh, the front side of the triangle that was hit.
    Vector3 normal;
    // Along the ray, from its origin.
    float distance = 0.0f;
    Transform* transform = nullptr;
};

} // namespace Engine
