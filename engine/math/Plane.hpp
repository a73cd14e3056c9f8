#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0.

#include "engine/math/Mathf.hpp"
#include "engine/math/Ray.hpp"
#include "engine/math/Vector3.hpp"

namespace Engine {

struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    static Plane FromNormalAndPoint(Vector3 inNormal, Vector3 inPoint) {
        const Vector3 n = inNormal.normalized();
        return {n, -Vector3::Dot(n, inPoint)};
    }

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

    // Sets enter to the ray distance of the crossing (negative when it lies behind the origin, 0 when the
    // ray runs parallel) and is true only for a crossing in front of the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = -GetDistanceToPoint(ray.origin) / along;
        return enter > 0.0f;
    }
};

} // namespace Engine
