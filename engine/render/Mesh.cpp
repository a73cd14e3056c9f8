/*
 * Derives a mesh's box and per-vertex normals from its vertices and index triples. TriangleInRange
 * decides which triples may index the vertices; CountBrokenTriangles and RecalculateNormals both
 * go through it, so the number in the warning matches the number skipped. Neither result follows
 * later edits of the vertices, so both must be recalculated after a change.
 */
#include "engine/render/Mesh.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

namespace Engine {

bool Mesh::TriangleInRange(std::size_t first) const {
    // One or two indices left at the end make no triangle: with 7 indices, first = 6 fails because
    // 8 >= 7.
    if (first + 2 >= triangles.size()) {
        return false;
    }
    for (std::size_t corner = first; corner < first + 3; ++corner) {
        if (triangles[corner] < 0 || static_cast<std::size_t>(triangles[corner]) >= vertices.size()) {
            return false;
        }
    }
    return true;
}

int Mesh::CountBrokenTriangles() const {
    int broken = 0;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        broken += TriangleInRange(first) ? 0 : 1;
    }
    return broken;
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    normals.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    bounds = {};
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // The box starts at a real vertex; started at the origin, it would keep the origin inside
    // however far away the mesh lies.
    bounds = {vertices.front(), Vector3::zero()};
    for (const Vector3 vertex : vertices) {
        bounds.Encapsulate(vertex);
    }
}

void Mesh::RecalculateNormals() {
    // Faces are summed into these below, so a second call must start from zero again.
    normals.assign(vertices.size(), Vector3::zero());
    if (const int broken = CountBrokenTriangles(); broken > 0) {
        Log::Warning("Mesh '" + name() + "': " + std::to_string(broken) +
                     " triangles name missing vertices and give no normals");
    }
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        if (!TriangleInRange(first)) {
            continue;
        }
        const int a = triangles[first];
        const int b = triangles[first + 1];
        const int c = triangles[first + 2];
        // The cross product's length is twice the face area, which gives the weighting for free.
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& normal : normals) {
        normal.Normalize();
    }
}

void RegisterMesh() {
    Reflect<Mesh>("Mesh")
        .Field("vertices", &Mesh::vertices)
        .Field("triangles", &Mesh::triangles)
        .Field("normals", &Mesh::normals)
        .Field("uv", &Mesh::uv)
        .Field("uv2", &Mesh::uv2)
        .Field("colors", &Mesh::colors);
}

} // namespace Engine
