/*
 * Tests 2D collider queries made with 3D rays, as a camera looking along +z would cast them. The
 * tests place colliders in the harness's scene, cast through a point and compare the names or the
 * number of hits. Together they fix the shape outlines, the order of the results, the filters that
 * leave colliders out, and the distance at which a ray meets a collider's plane. Result order
 * matters throughout, because callers with a short buffer receive only the first entries.
 */
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Transform.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Engine::BoxCollider2D;
using Engine::Collider2D;
using Engine::GameObject;
using Engine::Physics2D;
using Engine::Quaternion;
using Engine::Ray;
using Engine::RaycastHit2D;
using Engine::Vector2;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// What an orthographic camera at z -10 casts through a screen point.
Ray CameraRayAt(Vector2 point) {
    return {{point.x, point.y, -10}, Vector3::forward()};
}

class Physics2DTest : public ::testing::Test {
protected:
    // The flag is static, so a test that clears it would otherwise change the outcome of those run
    // after it.
    void TearDown() override { Physics2D::queriesHitTriggers = true; }

    // Leaves the collider at its default size and settings, and returns it so that a test can
    // adjust the collider or its object.
    static BoxCollider2D* MakeBox(const std::string& name, Vector3 position,
                                  Engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->SetPosition(position);
        return object->AddComponent<BoxCollider2D>();
    }

    // Names of the objects hit at the point, in result order.
    static std::vector<std::string> NamesHitAt(Vector2 point, int maxResults = 8) {
        // The buffer holds 8 entries, so maxResults must not exceed 8.
        std::array<RaycastHit2D, 8> hits;
        const int count = Physics2D::GetRayIntersectionNonAlloc(CameraRayAt(point), hits.data(), maxResults);
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index) {
            names.push_back(hits[index].collider->name());
        }
        return names;
    }

    Engine::Harness harness;
};

TEST_F(Physics2DTest, PointQueriesFollowEachShapeThroughRotationAndScale) {
    struct Case {
        const char* what;
        Vector2 point;
        bool hit;
    };
    // One row per collider shape: where it is placed, how the component is added and set up, and
    // the points to probe. The circle row shows that a circle takes the larger scale: radius 1 at
    // scale (1, 3) acts as radius 3 in both directions, so (2.2, 2.2), about 3.11 from the centre,
    // misses.
    struct Shape {
        const char* name;
        Vector3 position;
        Vector3 eulerAngles;
        Vector3 scale;
        std::function<void(GameObject&)> add;
        std::vector<Case> cases;
    };
    // A U shape 3 wide and 3 high, whose notch lies between x = 1 and 2 above y = 1.
    const std::vector<Vector2> concave{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const Shape shapes[] = {
        {"box 2x1, scaled 2 in x, turned a quarter",
         {3, 0, 0},
         {0, 0, 90},
         {2, 1, 1},
         [](GameObject& o) {
             // Scaled to 4 by 1 and turned a quarter, the box spans x from 2.5 to 3.5 and y from
             // -2 to 2. Points exactly on an edge or a corner count as hits.
             o.AddComponent<BoxCollider2D>()->size = {2, 1};
         },
         {{"inside the turned long side", {3.4f, 1.9f}, true},
          {"past the turned short side", {3.6f, 0}, false},
          {"on the top edge", {3, 2}, true},
          {"on a corner", {3.5f, -2}, true},
          {"above it", {3, 2.05f}, false}}},
        {"circle r1 scaled (1, 3) stays round",
         {0, 0, 0},
         {},
         {1, 3, 1},
         [](GameObject& o) { o.AddComponent<Engine::CircleCollider2D>()->radius = 1; },
         {{"along y", {0, 2.9f}, true},
          {"along x, by the larger scale", {2.9f, 0}, true},
          {"on the rim", {3, 0}, true},
          {"outside", {2.2f, 2.2f}, false}}},
        {"concave U with an offset",
         {0, 0, 0},
         {},
         {1, 1, 1},
         [&concave](GameObject& o) {
             auto* polygon = o.AddComponent<Engine::PolygonCollider2D>();
             polygon->points = concave;
             // Shifts the notch to between x = 11 and 12, so (11.5, 2) falls through while (11.5,
             // 1) touches its floor.
             polygon->offset = {10, 0};
         },
         {{"left arm", {10.5f, 2}, true},
          {"in the notch", {11.5f, 2}, false},
          {"notch floor", {11.5f, 1}, true},
          {"base", {11.5f, 0.5f}, true},
          {"where the shape would be without the offset", {0.5f, 0.5f}, false}}},
        {"bent edge, no radius",
         {0, 0, 0},
         {},
         {1, 1, 1},
         [](GameObject& o) {
             // With no radius the edge has no thickness: a point on the line hits, and one 0.01
             // away does not.
             o.AddComponent<Engine::EdgeCollider2D>()->points = {{0, 0}, {2, 0}, {2, 2}};
         },
         {{"on the line", {1, 0}, true}, {"just off it", {1, 0.01f}, false}, {"the bend", {2, 0}, true}}},
        {"bent edge, radius 0.5, turned a quarter",
         {0, 0, 0},
         {0, 0, 90},
         {1, 1, 1},
         [](GameObject& o) {
             auto* edge = o.AddComponent<Engine::EdgeCollider2D>();
             // A quarter turn sends (x, y) to (-y, x), so the corners end up at (0, 0), (0, 2) and
             // (-2, 2). The point (-2, 2.4) is then 0.4 from the last corner, within the radius of
             // 0.5.
             edge->points = {{0, 0}, {2, 0}, {2, 2}};
             edge->edgeRadius = 0.5f;
         },
         {{"beside the turned first leg", {0.4f, 1}, true},
          {"beyond the radius", {0.6f, 1}, false},
          {"near the turned end", {-2, 2.4f}, true}}},
    };
    for (const Shape& shape : shapes) {
        GameObject* object = GameObject::Create(shape.name);
        object->transform()->SetPosition(shape.position);
        object->transform()->SetEulerAngles(shape.eulerAngles);
        object->transform()->SetLocalScale(shape.scale);
        shape.add(*object);
        for (const Case& c : shape.cases) {
            SCOPED_TRACE(std::string(shape.name) + ": " + c.what);
            // Comparing the number of hits is enough because only one shape exists at a time.
            EXPECT_EQ(NamesHitAt(c.point).size(), c.hit ? 1u : 0u);
        }
        // Several shapes overlap around the origin, so each must be gone before the next is
        // probed, or its hits would be counted as well.
        Engine::DestroyImmediate(object);
    }
}

TEST_F(Physics2DTest, HitsComeNearestFirstAndTruncationKeepsTheNearest) {
    MakeBox("far", {0, 0, 2});
    MakeBox("middle", {0, 0, 0});
    MakeBox("near", {0, 0, -1});
    // Sits at z = -20, behind the ray's start at z = -10, so it must not show up as a hit.
    MakeBox("behind the camera", {0, 0, -20});

    std::array<RaycastHit2D, 8> hits;
    ASSERT_EQ(Physics2D::GetRayIntersectionNonAlloc(CameraRayAt({0.2f, 0.3f}), hits.data(), 8), 3);
    EXPECT_EQ(hits[0].collider->name(), "near");
    // From z = -10 the three boxes lie at distances 9, 10 and 12.
    EXPECT_FLOAT_EQ(hits[0].distance, 9);
    EXPECT_EQ(hits[0].point, (Vector2{0.2f, 0.3f}));
    EXPECT_EQ(hits[0].transform, hits[0].collider->transform());
    EXPECT_FLOAT_EQ(hits[2].distance, 12);

    // With two slots, the two nearest are kept, although the far box was created first.
    EXPECT_THAT(NamesHitAt({0, 0}, 2), ElementsAre("near", "middle"));
    // A maximum distance of 10.5 lets 9 and 10 through and cuts off the box at 12.
    EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(CameraRayAt({0, 0}), hits.data(), 8, 10.5f), 2);
}

TEST_F(Physics2DTest, EqualDistancesGoToWhatIsDrawnOnTopThenToSceneOrder) {
    // All boxes share z = 0 and so tie on distance, which leaves the order to the tie-breakers.
    MakeBox("no renderer", {});
    MakeBox("order 5", {})->gameObject()->AddComponent<Engine::Renderer>()->sortingOrder = 5;
    GameObject* drawn = GameObject::Create("drawn parent");
    drawn->AddComponent<Engine::Renderer>()->sortingOrder = 10;
    // Has no renderer of its own, so its place at the front comes from the sorting order of 10 on
    // its parent.
    MakeBox("under order 10", {}, drawn->transform());
    BoxCollider2D* later = MakeBox("later sibling", {});
    BoxCollider2D* earlier = MakeBox("earlier sibling", {});
    // Moves the box created last in front of its sibling, so the expected order follows the
    // hierarchy and not the time of creation.
    earlier->transform()->SetSiblingIndex(later->transform()->GetSiblingIndex());

    EXPECT_THAT(NamesHitAt({0, 0}),
                ElementsAre("under order 10", "order 5", "no renderer", "earlier sibling", "later sibling"));
}

TEST_F(Physics2DTest, TriggersDisabledCollidersAndInactiveObjectsAreLeftOut) {
    MakeBox("solid", {});
    MakeBox("trigger", {})->isTrigger = true;
    MakeBox("disabled", {})->SetEnabled(false);
    MakeBox("inactive", {})->gameObject()->SetActive(false);
    GameObject* inactiveParent = GameObject::Create("inactive parent");
    MakeBox("child of inactive", {}, inactiveParent->transform());
    // The child stays active itself; it is left out because an ancestor is inactive.
    inactiveParent->SetActive(false);
    BoxCollider2D* otherLayer = MakeBox("other layer", {});
    otherLayer->gameObject()->layer = 5;

    // Triggers do count while queriesHitTriggers is on, and they drop out only once it is cleared
    // below.
    EXPECT_THAT(NamesHitAt({0, 0}), ElementsAre("solid", "trigger", "other layer"));
    std::array<RaycastHit2D, 8> hits;
    // The mask has every bit set except bit 5, so the box on layer 5 is skipped, leaving "solid"
    // and "trigger".
    EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(CameraRayAt({}), hits.data(), 8, 100, ~(1 << 5)), 2);
    Physics2D::queriesHitTriggers = false;
    EXPECT_THAT(NamesHitAt({0, 0}), ElementsAre("solid", "other layer"));

    // Reactivating the parent brings its child back, and the destroyed box disappears at once,
    // both without a frame being stepped.
    inactiveParent->SetActive(true);
    Engine::DestroyImmediate(otherLayer->gameObject());
    EXPECT_THAT(NamesHitAt({0, 0}), ElementsAre("solid", "child of inactive"));
}

TEST_F(Physics2DTest, ASlantedRayHitsWhereItCrossesTheColliderPlane) {
    MakeBox("ahead", {10, 0, 0});
    MakeBox("on the axis", {0, 0, 0});
    // Moves as far in x as in z, so it reaches the plane z = 0 at x = 10 after 10 * sqrt(2) units.
    // The box on the axis is missed because x = 0 holds only at the ray's start.
    const Ray slanted = Ray::Make({0, 0, -10}, {1, 0, 1});
    std::array<RaycastHit2D, 4> hits;
    ASSERT_EQ(Physics2D::GetRayIntersectionNonAlloc(slanted, hits.data(), 4), 1);
    EXPECT_EQ(hits[0].collider->name(), "ahead");
    EXPECT_NEAR(hits[0].point.x, 10, 1e-4f);
    EXPECT_NEAR(hits[0].distance, 10 * std::sqrt(2.0f), 1e-4f);
    // Runs within the plane z = 0 and so never crosses it. It gives no hits even though it starts
    // inside one box and passes through the other.
    EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc({{0, 0, 0}, Vector3::right()}, hits.data(), 4), 0);
}

TEST_F(Physics2DTest, OverlapPointPrefersTheColliderNearestTheViewer) {
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    MakeBox("back", {0, 0, 1});
    Collider2D* front = MakeBox("front", {0, 0, -3});
    // Both boxes cover the point, and the one at z = -3 wins over z = 1 because a viewer looking
    // along +z meets the smaller z first. It was created second, so creation order does not
    // decide.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), front);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}

} // namespace
