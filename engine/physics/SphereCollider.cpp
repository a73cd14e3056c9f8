/*
 * Finds where a ray enters a sphere by solving a quadratic in world space, relying on the unit
 * direction that Collider::Raycast supplies.
 */
#include "engine/physics/SphereCollider.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

bool SphereCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 scale = transform()->lossyScale();
    // The largest absolute scale is used, so uneven scaling leaves a sphere, not an ellipsoid.
    const float worldRadius = radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vector3 worldCenter = transform()->TransformPoint(center);
    const Vector3 fromCenter = ray.origin - worldCenter;
    const float along = Vector3::Dot(fromCenter, ray.direction);
    // Negative when the ray starts inside the sphere, which counts as a miss.
    const float outside = fromCenter.sqrMagnitude() - worldRadius * worldRadius;
    const float discriminant = along * along - outside;
    if (outside < 0.0f || discriminant < 0.0f) {
        return false;
    }
    // The smaller root is the entry: starting 5 from the centre of a unit sphere and heading
    // straight at it, along is -5, outside 24, discriminant 1 and enter 4.
    const float enter = -along - std::sqrt(discriminant);
    if (enter < 0.0f || enter > maxDistance) {
        return false;
    }
    hit.point = ray.GetPoint(enter);
    hit.normal = (hit.point - worldCenter).normalized();
    hit.distance = enter;
    return true;
}

void RegisterSphereCollider() {
    Reflect<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
}

} // namespace Engine
