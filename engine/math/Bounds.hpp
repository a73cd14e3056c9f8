#pragma once
// An axis-aligned box given by its center and extents (half its size).

#include "engine/math/Ray.hpp"
#include "engine/math/Vector3.hpp"

namespace Engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    // From a center and a full size, as Unity's Bounds(center, size).
    static constexpr Bounds Make(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }

    // The faces belong to the box.
    constexpr bool Contains(Vector3 point) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // Grows the box just enough to hold point.
    constexpr void Encapsulate(Vector3 point) {
        *this = FromMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }

    // True when the ray hits the box; distance is where it enters, along the ray direction (0 when the ray
    // starts inside).
    bool IntersectRay(const Ray& ray, float& distance) const;

    constexpr bool operator==(const Bounds&) const = default;
};

} // namespace Engine
