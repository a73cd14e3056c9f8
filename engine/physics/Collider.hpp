#pragma once
// Base of the 3D shapes that ray casts find; they follow the object's transform. No simulation.

#include "engine/math/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace Engine {

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;

    // The first point where the ray enters this shape within maxDistance; a ray that starts inside a box
    // or sphere does not hit it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The colliders that are enabled on live objects, in the order they were enabled.
    static const std::vector<Collider*>& enabledColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // ray.direction has unit length; fills point, normal and distance.
    virtual bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
};

} // namespace Engine
