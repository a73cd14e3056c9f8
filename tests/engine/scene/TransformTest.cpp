/*
 * Checks how transforms combine local and world placement, order and find children, refuse cycles
 * and survive scene loads. Each test builds a small hierarchy in the fixture's harness and reads
 * the results straight from the transforms. No frame is stepped, so every expected value must hold
 * as soon as the setter or the load returns.
 */
#include "engine/scene/Transform.hpp"
#include "engine/runtime/Harness.hpp"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Compares with an absolute tolerance per axis, since rotating by float quaternions does not give
// exact values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    Engine::Harness harness;
};

TEST_F(TransformTest, WorldPlacementComposesParentTranslationRotationAndScale) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});

    // Scale applies first, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns 90
    // degrees about z to (0,2,0) and moves to (10,2,0).
    ExpectNear(child->transform()->position(), {10, 2, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    // The setter runs the same chain backwards: minus the parent's position gives (0,-4,0), turned
    // back (-4,0,0), halved (-2,0,0).
    child->transform()->SetPosition({10, -4, 0});
    ExpectNear(child->transform()->localPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPlacement) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({5, 5, 0});
    target->transform()->SetLocalScale({2, 2, 1});

    GameObject* kept = GameObject::Create("Kept");
    kept->transform()->SetPosition({1, 1, 0});
    // With true the world placement stays and the local values are recomputed: (1 - 5) / 2 = -2 on
    // x and y.
    kept->transform()->SetParent(target->transform(), true);
    ExpectNear(kept->transform()->position(), {1, 1, 0});
    ExpectNear(kept->transform()->localPosition(), {-2, -2, 0});
    ExpectNear(kept->transform()->lossyScale(), {1, 1, 1});

    GameObject* reset = GameObject::Create("Reset");
    reset->transform()->SetPosition({1, 1, 0});
    // With false the local values stay and the object moves in the world: 5 + 2 * 1 = 7 on x and
    // y.
    reset->transform()->SetParent(target->transform(), false);
    ExpectNear(reset->transform()->localPosition(), {1, 1, 0});
    ExpectNear(reset->transform()->position(), {7, 7, 0});

    // Without a second argument the world placement is kept; keeping the local one would give
    // (-2,-2,0).
    kept->transform()->SetParent(nullptr);
    ExpectNear(kept->transform()->position(), {1, 1, 0});
    EXPECT_EQ(kept->transform()->parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndPathLookup) {
    GameObject* root = GameObject::Create("Root");
    for (const char* name : {"A", "B", "C"}) {
        GameObject::Create(name, root->transform());
    }
    Engine::Transform* c = root->transform()->Find("C");
    ASSERT_NE(c, nullptr);
    // The order goes from A B C to C A B, then to C B A once A moves to index 2, and finally to B
    // A C.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "C");
    EXPECT_EQ(root->transform()->GetChild(1)->gameObject()->name(), "A");
    root->transform()->GetChild(1)->SetSiblingIndex(2);
    EXPECT_EQ(root->transform()->GetChild(2)->gameObject()->name(), "A");
    GameObject::Create("Deep", c);
    // Last among its parent's children, whatever children it has itself.
    c->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(2)->gameObject()->name(), "C");
    EXPECT_NE(root->transform()->Find("C/Deep"), nullptr);
    EXPECT_EQ(root->transform()->Find("C/Missing"), nullptr);
}

TEST_F(TransformTest, AnObjectCannotBecomeTheChildOfItsDescendant) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    // The request is refused with a logged error and the hierarchy stays as it was. Accepting it
    // would close a loop between parent and child.
    parent->transform()->SetParent(child->transform());
    EXPECT_EQ(parent->transform()->parent(), nullptr);
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, "own descendant"));
}

TEST_F(TransformTest, ObjectsKeptAcrossLoadsSurviveASceneChange) {
    GameObject* kept = GameObject::Create("Kept");
    GameObject* dropped = GameObject::Create("Dropped");
    Engine::Ref<GameObject> keptRef(kept);
    Engine::Ref<GameObject> droppedRef(dropped);
    harness.runtime().scenes().DontDestroyOnLoad(kept);
    // The build list is what lets the scene be loaded by its bare name, "Sample".
    harness.runtime().scenes().SetBuildList({"Scenes/Sample.json"});
    Engine::Result<Engine::Scene*> loaded = harness.runtime().scenes().LoadScene("Sample");
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_TRUE(keptRef);
    // The load happens outside a frame, so the old scene's objects are gone without a step.
    EXPECT_FALSE(droppedRef);
}

} // namespace
