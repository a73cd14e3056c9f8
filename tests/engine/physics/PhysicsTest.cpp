/*
 * Casts known rays at small scenes of box, sphere and mesh colliders and checks the distance,
 * point, normal and order of the hits. Tests put objects into the scene with Place, add a
 * collider, then query the static Physics class. Colliders stay in the scene until destroyed, so
 * the tests that loop over cases destroy each case's object before building the next. The query
 * switches on Physics are static too, so the fixture resets them after each test.
 */
#include "engine/physics/Physics.hpp"
#include "engine/math/MathTestSupport.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Vector3;
using MathTest::Near;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a changed switch cannot leak into the next
    // test.
    void TearDown() override {
        Physics::queriesHitTriggers = true;
        Physics::queriesHitBackfaces = false;
    }

    // Angles are in degrees. Callers add the collider to the returned object themselves; the
    // pointer is not theirs to delete, and DestroyImmediate removes the object.
    static GameObject* Place(const char* name, Vector3 position, Vector3 eulerAngles = {},
                             Vector3 scale = {1, 1, 1}) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(eulerAngles);
        object->transform()->SetLocalScale(scale);
        return object;
    }

    // A 2x2 square in the local xy plane whose front faces -z (towards an unrotated camera).
    Engine::Mesh* MakeQuad() {
        auto mesh = std::make_unique<Engine::Mesh>();
        mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        // Both triangles share the diagonal from corner 0 to corner 2 and wind clockwise seen from
        // -z. The winding decides the front, so reversing one triangle would turn half the square
        // to face +z.
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        // The store takes ownership of the mesh, so colliders can come and go while the pointer
        // stays usable. The cast is sound because the object handed in is a Mesh.
        return static_cast<Engine::Mesh*>(harness.runtime().assets().Adopt(std::move(mesh)));
    }

    Engine::Harness harness;
};

TEST_F(PhysicsTest, RaysEnterBoxesAndSpheresWhereTheirTransformsPutThem) {
    struct Case {
        const char* name;
        // Deferred so that a case's collider exists only while that case runs; building them all
        // up front would put several in the way of one ray.
        std::function<void()> build;
        Ray ray;
        float distance;
        Vector3 normal;
    };
    const Case cases[] = {
        {"unit box at the origin",
         [] { Place("b", {})->AddComponent<Engine::BoxCollider>(); },
         Ray::Make({0.3f, 0.2f, -10}, Vector3::forward()),
         9.5f,
         {0, 0, -1}},
        {"long box turned a quarter about z, hit from the side",
         [] {
             // The turn swings the long side onto y, so the box covers y from -2 to 2. The ray at
             // y 1.8 would pass over an unturned box, and meets this one at x -0.5, which is 9.5
             // from -10.
             Place("b", {}, {0, 0, 90})->AddComponent<Engine::BoxCollider>()->size = {4, 1, 1};
         },
         Ray::Make({-10, 1.8f, 0}, Vector3::right()),
         9.5f,
         {-1, 0, 0}},
        {"box stretched in z, off-centre",
         [] {
             auto* box = Place("b", {0, 0, 0}, {}, {1, 1, 3})->AddComponent<Engine::BoxCollider>();
             // The centre is scaled along with the size: it lands at z 1 * 3 = 3 and half the
             // depth is 1.5, so the near face is at 1.5 and the distance 11.5.
             box->center = {0, 0, 1};
         },
         Ray::Make({0, 0, -10}, Vector3::forward()),
         11.5f,
         {0, 0, -1}},
        {"box turned 45 degrees about y, hit on a face",
         [] {
             // The ray runs along the diagonal towards the origin, 10 * sqrt(2) away, and meets a
             // face square on, 1 before the centre. Its direction (1, 0, 1) is not of unit length,
             // yet the distance is expected in world units.
             Place("b", {}, {0, 45, 0})->AddComponent<Engine::BoxCollider>()->size = {2, 2, 2};
         },
         Ray::Make({-10, 0, -10}, {1, 0, 1}),
         10 * std::sqrt(2.0f) - 1,
         {-0.70711f, 0, -0.70711f}},
        {"sphere whose radius follows the largest scale",
         [] {
             auto* sphere = Place("s", {0, 0, 5}, {}, {1, 2, 1})->AddComponent<Engine::SphereCollider>();
             // The y scale of 2 is the largest, so the radius becomes 2 although the ray runs
             // along z. The surface starts at 5 - 2 = 3, which is 13 from -10.
             sphere->radius = 1;
         },
         Ray::Make({0, 0, -10}, Vector3::forward()),
         13,
         {0, 0, -1}},
        {"sphere grazed off-axis",
         [] {
             // At x 0.6 the unit sphere's surface is at z -sqrt(1 - 0.36) = -0.8, so the distance
             // is 9.2. With radius 1 and the centre at the origin, the normal equals the hit
             // point.
             Place("s", {0, 0, 0})->AddComponent<Engine::SphereCollider>()->radius = 1;
         },
         Ray::Make({0.6f, 0, -10}, Vector3::forward()),
         9.2f,
         {0.6f, 0, -0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        RaycastHit hit;
        // Has to be an ASSERT, because the checks below follow hit.collider.
        ASSERT_TRUE(Physics::Raycast(c.ray, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_TRUE(Near(hit.point, c.ray.GetPoint(c.distance)));
        EXPECT_TRUE(Near(hit.normal, c.normal));
        EXPECT_EQ(hit.transform, hit.collider->transform());
        EXPECT_FALSE(Physics::Raycast(c.ray, hit, c.distance - 0.01f)) << "hit beyond maxDistance";
        // The object is reached through hit, so this counts on the failed query above leaving the
        // earlier result in place.
        Engine::DestroyImmediate(hit.collider->gameObject());
    }
}

TEST_F(PhysicsTest, ARayStartingInsideOrPointingAwayMisses) {
    Place("b", {})->AddComponent<Engine::BoxCollider>();
    Place("s", {5, 0, 0})->AddComponent<Engine::SphereCollider>();
    RaycastHit hit;
    // This ray starts at the box's centre and the next at the sphere's. The surface is then met
    // only on the way out, which does not count as a hit.
    EXPECT_FALSE(Physics::Raycast(Ray::Make({0, 0, 0}, Vector3::forward()), hit));
    EXPECT_FALSE(Physics::Raycast(Ray::Make({5, 0, 0}, Vector3::forward()), hit));
    // Both colliders lie behind this ray, so an intersection at a negative distance must not be
    // reported.
    EXPECT_FALSE(Physics::Raycast(Ray::Make({0, 0, -10}, Vector3::back()), hit));
}

TEST_F(PhysicsTest, MeshTrianglesSeenFromBehindNeedBackfaceQueries) {
    Engine::Mesh* quad = MakeQuad();
    // The quad stands at z 1, so a ray from z -5 travels 6 and one from z 5 travels 4. Scaling x
    // by -1 reverses the winding in world space, but the front must still face -z. The ray beside
    // the quad has back faces on, so culling cannot be the reason it misses. The distance is not
    // read where hits is false.
    const struct {
        const char* name;
        Vector3 scale;
        Ray ray;
        bool backfaces;
        bool hits;
        float distance;
    } cases[] = {
        {"front, culling on", {1, 1, 1}, Ray::Make({0.5f, 0.2f, -5}, Vector3::forward()), false, true, 6},
        {"back, culling on", {1, 1, 1}, Ray::Make({0.5f, 0.2f, 5}, Vector3::back()), false, false, 0},
        {"back, back faces on", {1, 1, 1}, Ray::Make({0.5f, 0.2f, 5}, Vector3::back()), true, true, 4},
        {"mirrored keeps its front",
         {-1, 1, 1},
         Ray::Make({0.5f, 0.2f, -5}, Vector3::forward()),
         false,
         true,
         6},
        {"mirrored, from behind", {-1, 1, 1}, Ray::Make({0.5f, 0.2f, 5}, Vector3::back()), false, false, 0},
        {"beside the quad", {1, 1, 1}, Ray::Make({1.5f, 0, -5}, Vector3::forward()), true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = Place("quad", {0, 0, 1}, {}, c.scale);
        object->AddComponent<Engine::MeshCollider>()->sharedMesh = quad;
        Physics::queriesHitBackfaces = c.backfaces;
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
        if (c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            // The normal is the front side's, also for a hit from behind.
            EXPECT_TRUE(Near(hit.normal, {0, 0, -1}));
        }
        Engine::DestroyImmediate(object);
    }
}

TEST_F(PhysicsTest, ResultsComeNearestFirstFilteredByTriggersLayersAndEnabling) {
    // The colliders are created out of depth order, so creation order cannot pass for sorting. The
    // disabled and inactive ones sit on the ray at z 0 and 1 and would show up between the others
    // if they were not filtered out.
    Place("far", {0, 0, 8})->AddComponent<Engine::BoxCollider>();
    Place("trigger", {0, 0, 2})->AddComponent<Engine::SphereCollider>()->isTrigger = true;
    Place("near", {0, 0, -2})->AddComponent<Engine::BoxCollider>();
    Place("disabled", {0, 0, 0})->AddComponent<Engine::BoxCollider>()->SetEnabled(false);
    Place("inactive", {0, 0, 1})->AddComponent<Engine::BoxCollider>()->gameObject()->SetActive(false);
    GameObject* layered = Place("layer 3", {0, 0, 4});
    layered->layer = 3;
    layered->AddComponent<Engine::BoxCollider>();

    const Ray ray = Ray::Make({0, 0, -10}, Vector3::forward());
    std::array<RaycastHit, 8> hits;
    // Holds the buffer by reference and reads its first count entries. The query is the argument,
    // so it has filled the buffer before the names are collected.
    const auto names = [&hits](int count) {
        std::vector<std::string> found;
        for (int index = 0; index < count; ++index) {
            found.push_back(hits[index].collider->name());
        }
        return found;
    };
    EXPECT_EQ(names(Physics::RaycastNonAlloc(ray, hits.data(), 8)),
              (std::vector<std::string>{"near", "trigger", "layer 3", "far"}));
    // With room for two, the nearest two must be kept, not the first two found.
    EXPECT_EQ(names(Physics::RaycastNonAlloc(ray, hits.data(), 2)),
              (std::vector<std::string>{"near", "trigger"}));
    // ~(1 << 3) clears bit 3 of the mask, which leaves out layer 3. The limit of 100 is far beyond
    // the last box, whose face is 17.5 away.
    EXPECT_EQ(names(Physics::RaycastNonAlloc(ray, hits.data(), 8, 100, ~(1 << 3))),
              (std::vector<std::string>{"near", "trigger", "far"}));

    Physics::queriesHitTriggers = false;
    EXPECT_EQ(names(Physics::RaycastNonAlloc(ray, hits.data(), 8)),
              (std::vector<std::string>{"near", "layer 3", "far"}));
    // An explicit interaction overrides the static switch, here to include triggers and below to
    // leave them out. The mask -1 has all bits set, so no layer is filtered.
    EXPECT_EQ(names(Physics::RaycastNonAlloc(ray, hits.data(), 8, 100, -1, QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"near", "trigger", "layer 3", "far"}));
    Physics::queriesHitTriggers = true;
    EXPECT_EQ(names(Physics::RaycastNonAlloc(ray, hits.data(), 8, 100, -1, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"near", "layer 3", "far"}));
}

} // namespace
