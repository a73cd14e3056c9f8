#include "engine/render/Mesh.hpp"
#include "engine/math/MathTestSupport.hpp"
#include "engine/runtime/Harness.hpp"

#include <gtest/gtest.h>

using Engine::Vector3;
using MathTest::Near;

namespace {

TEST(MeshTest, RecalculatedNormalsAndBoundsFollowTheVertices) {
    Engine::Harness harness;
    Engine::Mesh mesh;
    // A front-facing square and a triangle that names a vertex that does not exist.
    mesh.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 2}};
    mesh.triangles = {0, 1, 2, 0, 2, 3, 0, 1, 9};
    mesh.RecalculateBounds();
    EXPECT_TRUE(Near(mesh.bounds.min(), {-1, -1, 0}));
    EXPECT_TRUE(Near(mesh.bounds.max(), {1, 1, 2}));

    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 4u);
    EXPECT_TRUE(Near(mesh.normals[1], {0, 0, -1}));
    // Vertex 0 is shared by the flat face and the tilted one: the normal leans between them.
    const Vector3 tilted =
        Vector3::Cross(mesh.vertices[2] - mesh.vertices[0], mesh.vertices[3] - mesh.vertices[0]);
    EXPECT_TRUE(Near(mesh.normals[3], tilted.normalized()));
    EXPECT_GT(mesh.normals[0].x, 0.0f);
    EXPECT_LT(mesh.normals[0].z, 0.0f);
    EXPECT_EQ(mesh.CountBrokenTriangles(), 1);
    EXPECT_TRUE(harness.logs().Contains("1 triangles name missing vertices"));
}

} // namespace
