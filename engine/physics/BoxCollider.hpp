#pragma once
// A box in the object's local space (so oriented and scaled with the object).

#include "engine/math/Vector3.hpp"
#include "engine/physics/Collider.hpp"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

protected:
    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

} // namespace Engine
