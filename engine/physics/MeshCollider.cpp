#include "engine/physics/MeshCollider.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>

namespace Engine {
namespace {

// Möller–Trumbore. Returns the ray parameter of the crossing, or a negative value for none; determinant
// is positive when the ray meets the front (clockwise) side.
float CrossTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c, float& determinant) {
    const Vector3 edge1 = b - a;
    const Vector3 edge2 = c - a;
    const Vector3 p = Vector3::Cross(direction, edge2);
    determinant = Vector3::Dot(edge1, p);
    if (std::fabs(determinant) < 1e-12f) {
        return -1.0f;
    }
    const float inverse = 1.0f / determinant;
    const Vector3 fromA = origin - a;
    const float u = Vector3::Dot(fromA, p) * inverse;
    if (u < 0.0f || u > 1.0f) {
        return -1.0f;
    }
    const Vector3 q = Vector3::Cross(fromA, edge1);
    const float v = Vector3::Dot(direction, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) {
        return -1.0f;
    }
    return Vector3::Dot(edge2, q) * inverse;
}

} // namespace

void MeshCollider::OnEnable() {
    Collider::OnEnable();
    if (const Mesh* mesh = sharedMesh.get()) {
        if (const int broken = mesh->CountBrokenTriangles(); broken > 0) {
            Log::Warning("MeshCollider on '" + name() + "': " + std::to_string(broken) +
                         " triangles of its mesh name missing vertices and cannot be hit");
        }
    }
}

void MeshCollider::ShareMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = mesh.get();
    keptMesh_ = std::move(mesh);
}

bool MeshCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Mesh* mesh = sharedMesh.get();
    if (mesh == nullptr) {
        return false;
    }
    // Work in local space: the local ray keeps the world ray's parameter, so t is the world distance.
    // Facing is judged there too, which keeps a mirrored mesh's front where its normals point (as it is
    // drawn), not where its world-space winding would put it.
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);
    float nearest = maxDistance;
    Vector3 nearestNormal;
    bool found = false;
    const std::vector<Vector3>& vertices = mesh->vertices;
    const std::vector<int>& triangles = mesh->triangles;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        if (!mesh->TriangleInRange(first)) {
            continue;
        }
        const Vector3 a = vertices[triangles[first]];
        const Vector3 b = vertices[triangles[first + 1]];
        const Vector3 c = vertices[triangles[first + 2]];
        float determinant = 0.0f;
        const float t = CrossTriangle(origin, direction, a, b, c, determinant);
        if (t < 0.0f || t > nearest || (determinant < 0.0f && !Physics::queriesHitBackfaces)) {
            continue;
        }
        nearest = t;
        nearestNormal = Vector3::Cross(b - a, c - a);
        found = true;
    }
    if (!found) {
        return false;
    }
    hit.point = ray.GetPoint(nearest);
    hit.normal = toLocal.transpose().MultiplyVector(nearestNormal).normalized();
    hit.distance = nearest;
    return true;
}

void RegisterMeshCollider() {
    Reflect<MeshCollider>("MeshCollider").Base<Collider>().Field("sharedMesh", &MeshCollider::sharedMesh);
}

} // namespace Engine
