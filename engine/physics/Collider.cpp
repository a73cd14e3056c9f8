/*
 * Keeps the shared list of enabled 3D colliders and wraps each shape's own ray test. Enabling
 * appends to the list, and disabling or destruction removes from it.
 */
#include "engine/physics/Collider.hpp"

#include "engine/data/Reflect.hpp"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Collider*>& Registry() {
    static std::vector<Collider*> colliders;
    return colliders;
}

} // namespace

// A collider torn down without its OnDisable (engine shutdown) must not stay listed.
Collider::~Collider() {
    std::erase(Registry(), this);
}

void Collider::OnEnable() {
    Registry().push_back(this);
}

void Collider::OnDisable() {
    std::erase(Registry(), this);
}

const std::vector<Collider*>& Collider::enabledColliders() {
    return Registry();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Unit length makes the ray parameter a world distance, comparable with maxDistance; a zero
    // direction is turned away before the shape test.
    const Ray unit{ray.origin, ray.direction.normalized()};
    if (unit.direction == Vector3::zero() || !IntersectRay(unit, maxDistance, hit)) {
        return false;
    }
    // IntersectRay has already filled point, normal and distance.
    hit.collider = const_cast<Collider*>(this);
    hit.transform = transform();
    return true;
}

void RegisterCollider() {
    Reflect<Collider>("Collider").Base<Component>().Field("isTrigger", &Collider::isTrigger);
}

} // namespace Engine
