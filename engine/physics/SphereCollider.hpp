#pragma once
// A ball around a local centre; the radius grows with the object's largest scale, so it stays round.

#include "engine/math/Vector3.hpp"
#include "engine/physics/Collider.hpp"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

protected:
    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

} // namespace Engine
