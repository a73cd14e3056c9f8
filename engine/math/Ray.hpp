#pragma once
// Half-lines for ray casts: Ray in 3D, Ray2D in the plane.

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace Engine {

struct Ray {
    Vector3 origin;
    // Unit length when made through Make; aggregate initialisation keeps whatever it is given.
    Vector3 direction;

    static Ray Make(Vector3 origin, Vector3 direction) { return {origin, direction.normalized()}; }
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
    Vector2 origin;
    // Unit length when made through Make; aggregate initialisation keeps whatever it is given.
    Vector2 direction;

    static Ray2D Make(Vector2 origin, Vector2 direction) { return {origin, direction.normalized()}; }
    constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
