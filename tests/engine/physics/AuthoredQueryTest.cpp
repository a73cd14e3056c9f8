/*
 * Loads a scene from JSON and taps it through its own camera, which exercises content loading, the
 * conversion from screen to ray and both physics queries in one go. The mesh and scene files are
 * written to a temporary content root first, then the harness loads the scene by its path. World
 * points are turned into pixels, pixels into rays, and the rays must find the collider expected at
 * that spot.
 */
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

using Engine::Camera;
using Engine::Vector2;

namespace {

// A scene as content authors write it: the main camera and one collider of each kind, found by taps.
TEST(AuthoredQueryTest, TapsThroughTheMainCameraReachCollidersAuthoredInAScene) {
    TestSupport::TempContent content;
    content.Write("Meshes/Quad.json", R"({"type": "Mesh",
        "vertices": [[-1, -1, 0], [-1, 1, 0], [1, 1, 0], [1, -1, 0]], "triangles": [0, 1, 2, 0, 2, 3]})");
    // The 2D colliders lie at z = 0 and the mesh quad behind them at z = 5. The points of Notch
    // bend inwards to (0, 0), which leaves a gap open on its right side.
    content.Write("Scenes/Board.json", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 3}]},
        {"name": "Box", "transform": {"position": [-4, 0, 0]},
         "components": [{"type": "BoxCollider2D", "size": [1, 2], "isTrigger": true}]},
        {"name": "Ring", "transform": {"position": [4, 0, 0]},
         "components": [{"type": "CircleCollider2D", "radius": 0.5, "offset": [0, 1]}]},
        {"name": "Notch", "components": [{"type": "PolygonCollider2D",
                                          "points": [[-1, -1], [1, -1], [0, 0], [1, 1], [-1, 1]]}]},
        {"name": "Rail", "transform": {"position": [0, -2.5, 0]},
         "components": [{"type": "EdgeCollider2D", "points": [[-2, 0], [2, 0]], "edgeRadius": 0.2}]},
        {"name": "Quad", "transform": {"position": [0, 0, 5]},
         "components": [{"type": "MeshCollider", "sharedMesh": {"asset": "Meshes/Quad.json"}}]}]})");
    // The height of 720 goes with an orthographicSize of 3 in the pixel conversion below; changing
    // either one alters the 120 pixels per unit.
    Engine::Screen::SetSize(1280, 720);
    Engine::Harness harness({.content = content.root()});
    ASSERT_TRUE(harness.LoadScene("Scenes/Board.json"));
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    ASSERT_FLOAT_EQ(camera->orthographicSize, 3);

    // 120 pixels per world unit: 720 pixels show 6 units.
    const auto pixel = [](float x, float y) { return Vector2{640 + x * 120, 360 + y * 120}; };
    // Points are chosen close to the edges. Ring's offset moves its centre to (4, 1), so y = 1.4
    // is inside the radius of 0.5, and Rail is hit 0.1 below its line thanks to the edge radius of
    // 0.2.
    const struct {
        Vector2 world;
        const char* hit2D;
    } taps[] = {
        {{-4, 0.9f}, "Box"},  {{4, 1.4f}, "Ring"},     {{-0.5f, 0}, "Notch"},
        {{0.5f, 0}, nullptr}, {{1.5f, -2.6f}, "Rail"},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.hit2D != nullptr ? tap.hit2D : "the notch's gap");
        std::array<Engine::RaycastHit2D, 4> hits;
        const int count = Engine::Physics2D::GetRayIntersectionNonAlloc(
            camera->ScreenPointToRay(pixel(tap.world.x, tap.world.y)), hits.data(), 4);
        // There is room for four hits but at most one is expected. The tap on Notch also lies in
        // front of the mesh quad, so this shows that the 2D query leaves mesh colliders out.
        ASSERT_EQ(count, tap.hit2D != nullptr ? 1 : 0);
        if (count == 1) {
            EXPECT_EQ(hits[0].collider->name(), tap.hit2D);
            // The colliders are 10 units from the camera, but distance counts from the ray's
            // origin, which lies 0.3 in front of it.
            EXPECT_NEAR(hits[0].distance, 9.7f, 1e-4f);
        }
    }

    Engine::RaycastHit hit;
    // Uses the tap that slipped through the notch's gap, and the 3D query finds the quad behind it
    // at 15 - 0.3 units.
    ASSERT_TRUE(Engine::Physics::Raycast(camera->ScreenPointToRay(pixel(0.5f, 0)), hit));
    EXPECT_EQ(hit.collider->name(), "Quad");
    EXPECT_NEAR(hit.distance, 14.7f, 1e-4f);
}

} // namespace
