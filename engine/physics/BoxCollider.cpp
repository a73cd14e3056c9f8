/*
 * Finds where a ray enters a box by clipping it against three pairs of parallel planes in the
 * object's local space, then writes the entry point, normal and distance in world terms. The ray
 * arrives with a unit direction from Collider::Raycast, which fills in the rest of the hit.
 */
#include "engine/physics/BoxCollider.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // Slabs in local space; the local ray keeps the world ray's parameter, so t is the world distance.
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);
    const Vector3 low = center - size * 0.5f;
    const Vector3 high = center + size * 0.5f;

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vector3 enterNormal;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of planes, the ray lies between them for its whole length or
        // misses the box, and dividing by the tiny component would be meaningless.
        if (std::fabs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return false;
            }
            continue;
        }
        // With origin -3, direction 1 and planes at -0.5 and 0.5, near is 2.5, far is 3.5 and the
        // normal points to -1.
        float near = (low[axis] - origin[axis]) / direction[axis];
        float far = (high[axis] - origin[axis]) / direction[axis];
        float side = -1.0f;
        if (near > far) {
            std::swap(near, far);
            side = 1.0f;
        }
        if (near > enter) {
            enter = near;
            enterNormal = Vector3::zero();
            enterNormal[axis] = side;
        }
        exit = std::min(exit, far);
    }
    // A negative enter means the origin is inside the box or past it.
    if (enter > exit || enter < 0.0f || enter > maxDistance) {
        return false;
    }
    hit.point = ray.GetPoint(enter);
    // Normals go through the inverse transpose so that non-uniform scale keeps them perpendicular.
    hit.normal = toLocal.transpose().MultiplyVector(enterNormal).normalized();
    hit.distance = enter;
    return true;
}

void RegisterBoxCollider() {
    Reflect<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
}

} // namespace Engine
