/*
 * Turns the mesh of the object's MeshFilter into untextured, tinted triangles in world space and
 * hands them to the draw buffer. OnEnable and OnDisable put the renderer in and out of the
 * drawable registry, so Draw is reached through it only in between. An object without a filter or
 * mesh draws nothing.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {

DrawOrder MeshRenderer::drawOrder() const {
    return {SortingKey(), transform()->position()};
}

int MeshRenderer::drawLayer() const {
    return gameObject()->layer;
}

void MeshRenderer::Draw(DrawBuffer& buffer) const {
    const MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->sharedMesh.get() : nullptr;
    if (mesh == nullptr) {
        return;
    }
    const Matrix4x4 world = transform()->localToWorldMatrix();
    // Fading reads uv2 at each vertex's index, so a set of another length turns it off for the
    // whole mesh.
    const bool faded = fade && mesh->uv2.size() == mesh->vertices.size();
    vertices_.resize(mesh->vertices.size());
    for (std::size_t index = 0; index < mesh->vertices.size(); ++index) {
        Color tint = color;
        if (faded) {
            // With uv2.x = 0.25 the vertex keeps three quarters of the colour's alpha; at 1 or
            // more it keeps none.
            tint.a *= Mathf::Clamp01(1.0f - mesh->uv2[index].x);
        }
        vertices_[index] = {world.MultiplyPoint3x4(mesh->vertices[index]), Vector2::zero(), tint};
    }
    // Triangles naming missing vertices are left out, as the collider leaves them out.
    indices_.clear();
    // Only indices are filtered: the vertices all stay, so the remaining indices still point at
    // the right ones.
    for (std::size_t first = 0; first + 2 < mesh->triangles.size(); first += 3) {
        if (mesh->TriangleInRange(first)) {
            indices_.insert(indices_.end(), mesh->triangles.begin() + static_cast<std::ptrdiff_t>(first),
                            mesh->triangles.begin() + static_cast<std::ptrdiff_t>(first + 3));
        }
    }
    buffer.AddTriangles(nullptr, vertices_, indices_);
}

void MeshRenderer::OnEnable() {
    Register();
}

void MeshRenderer::OnDisable() {
    Unregister();
}

void RegisterMeshRenderer() {
    Reflect<MeshRenderer>("MeshRenderer")
        .Base<Renderer>()
        .Field("color", &MeshRenderer::color)
        .Field("fade", &MeshRenderer::fade);
}

} // namespace Engine
