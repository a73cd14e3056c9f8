#pragma once
// The triangles of a mesh, placed by the object's transform. Triangles seen from behind are skipped
// unless Physics::queriesHitBackfaces is set.

#include "engine/core/Ref.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Mesh.hpp"

#include <memory>

namespace Engine {

class MeshCollider : public Collider {
public:
    Ref<Mesh> sharedMesh;

    // Collides with a mesh made at run time and keeps it for as long as this collider lives, so that
    // the holder that made it may replace its own without taking the collider's shape.
    void ShareMesh(std::shared_ptr<Mesh> mesh);

protected:
    void OnEnable() override;
    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    std::shared_ptr<Mesh> keptMesh_;
};

} // namespace Engine
