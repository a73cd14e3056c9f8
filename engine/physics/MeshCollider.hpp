#pragma once
// The triangles of a mesh, placed by the object's transform. Triangles seen from behind are skipped
// unless Physics::queriesHitBackfaces is set.

#include "engine/core/Ref.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Mesh.hpp"

namespace Engine {

class MeshCollider : public Collider {
public:
    Ref<Mesh> sharedMesh;

protected:
    void OnEnable() override;
    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

} // namespace Engine
