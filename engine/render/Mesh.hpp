#pragma once
// Triangle geometry in an object's local space, for drawing and for mesh colliders. Authored meshes are
// data assets ({"type": "Mesh", "vertices": [...], "triangles": [...]}); generators fill one in code.

#include "engine/data/DataAsset.hpp"
#include "engine/math/Bounds.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

#include <vector>

namespace Engine {

class Mesh : public DataAsset {
public:
    std::vector<Vector3> vertices;
    // Three vertex indices per triangle, clockwise when seen from the front (as Unity winds them).
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    // Second texture coordinate set.
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    // Box around the vertices; kept by RecalculateBounds.
    Bounds bounds;

    // The triangle starting at this position of `triangles` names three existing vertices.
    bool TriangleInRange(std::size_t first) const;
    // How many triangles name vertices that do not exist (they are skipped by every use).
    int CountBrokenTriangles() const;

    void Clear();
    void RecalculateBounds();
    // Per-vertex normals from the faces that share the vertex, weighted by face area.
    void RecalculateNormals();

    void OnLoaded() override { RecalculateBounds(); }
};

} // namespace Engine
