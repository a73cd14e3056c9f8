/*
 * Checks when component callbacks run and in what order across objects. Recorder components append
 * entries such as "X.Start" to one shared log while the harness advances the engine frame by
 * frame. Recorder::Take() returns what was logged since the last call, so a test calls it once to
 * drop the setup entries and again after each action it checks. A forgotten Take leaves old
 * entries in the next expectation.
 */
#include "engine/data/Instantiate.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/Transform.hpp"
#include "support/Recorder.hpp"
#include "support/TempContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestSupport::Recorder;

namespace {

// The label is set only after AddComponent returns, yet "X.Awake" is expected under it too.
// Callers pass the object's own name; keep the two equal in new tests.
Recorder* AddRecorder(GameObject* object, const std::string& label) {
    auto* recorder = object->AddComponent<Recorder>();
    recorder->label = label;
    return recorder;
}

class LifecycleTest : public ::testing::Test {
protected:
    // The log outlives a test, so leftovers of an earlier one would fail the first expectation
    // here.
    void SetUp() override { Recorder::Take(); }
    Engine::Harness harness;
};

// Builds its own harness because the content root is a constructor argument, which the fixture's
// member does not pass.
TEST(LifecycleSceneTest, SceneObjectsWakeThenStartBeforeTheirFirstUpdate) {
    TestSupport::TempContent content;
    content.Write("Scenes/Two.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder"}],
         "children": [{"name": "B", "components": [{"type": "Recorder"}]}]}]})");
    Engine::Harness local({.content = content.root()});
    Recorder::Take();
    ASSERT_TRUE(local.LoadScene("Scenes/Two.json"));
    // Waking is finished when LoadScene returns, object by object. Start, Update and LateUpdate
    // instead run as separate passes over both objects.
    EXPECT_THAT(Recorder::Take(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    local.Step();
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
    local.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, ActivationChangesCallEnableAndDisableOnlyForTheChangedSubtree) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    AddRecorder(parent, "P");
    AddRecorder(child, "C");
    // Gets Start out of the way, so that only activation entries follow.
    harness.Step();
    Recorder::Take();

    child->SetActive(false);
    EXPECT_THAT(Recorder::Take(), ElementsAre("C.OnDisable"));
    parent->SetActive(false);
    EXPECT_THAT(Recorder::Take(), ElementsAre("P.OnDisable"));
    child->SetActive(true); // parent still inactive: nothing wakes
    EXPECT_THAT(Recorder::Take(), IsEmpty());
    // The child's own flag was set while the parent was inactive, so it comes back along with the
    // parent, after it.
    parent->SetActive(true);
    EXPECT_THAT(Recorder::Take(), ElementsAre("P.OnEnable", "C.OnEnable"));
    harness.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnFirstActivationOnly) {
    GameObject* object = GameObject::Create("X");
    // Must come before AddRecorder: a component added to an active object wakes without waiting
    // for a frame.
    object->SetActive(false);
    AddRecorder(object, "X");
    harness.Step();
    EXPECT_THAT(Recorder::Take(), IsEmpty());
    object->SetActive(true);
    EXPECT_THAT(Recorder::Take(), ElementsAre("X.Awake", "X.OnEnable"));
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_THAT(Recorder::Take(), ElementsAre("X.OnDisable", "X.OnEnable"));
}

TEST_F(LifecycleTest, AComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    GameObject* object = GameObject::Create("X");
    Recorder* recorder = AddRecorder(object, "X");
    // Switches off the component, not the object. Two frames then pass without Start, which stays
    // pending until the component is enabled.
    recorder->SetEnabled(false);
    harness.Step(2);
    EXPECT_THAT(Recorder::Take(), ElementsAre("X.Awake", "X.OnEnable", "X.OnDisable"));
    recorder->SetEnabled(true);
    harness.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("X.OnEnable", "X.Start", "X.Update", "X.LateUpdate"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndClearsReferences) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    AddRecorder(parent, "P");
    Recorder* childRecorder = AddRecorder(child, "C");
    harness.Step();
    Recorder::Take();
    // Refs become null when their object is destroyed; the raw pointers above would dangle after
    // the step.
    Engine::Ref<GameObject> parentRef(parent);
    Engine::Ref<Recorder> childRef(childRecorder);

    Engine::Destroy(parent);
    Engine::Destroy(parent); // asking twice is harmless
    EXPECT_TRUE(parentRef) << "still usable until the end of the frame";
    // Both objects still get a full frame. Then the whole subtree is disabled before OnDestroy
    // runs on either.
    harness.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
                                              "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(childRef == nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("X");
    Recorder* recorder = AddRecorder(object, "X");
    harness.Step();
    Recorder::Take();
    Engine::Destroy(recorder);
    harness.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("X.Update", "X.LateUpdate", "X.OnDisable", "X.OnDestroy"));
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // The object keeps one component that the test never added.
    EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(LifecycleTest, InstantiationWakesTheCopyAtOnceAndStartsItNextFrame) {
    // Built on the stack instead of through Create, the original never wakes: each callback below
    // is logged once, for the copy.
    GameObject original("T");
    original.AddComponent<Recorder>()->label = "T";
    GameObject* copy = Engine::Instantiate(original);
    EXPECT_THAT(Recorder::Take(), ElementsAre("T.Awake", "T.OnEnable"));
    EXPECT_EQ(copy->GetComponent<Recorder>()->label, "T");
    harness.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("T.Start", "T.Update", "T.LateUpdate"));
}

TEST_F(LifecycleTest, AComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Engine::Component {
        bool spawned = false;
        void Update() override {
            if (!spawned) {
                // Without this flag another Recorder would be added each frame.
                spawned = true;
                gameObject()->AddComponent<Recorder>()->label = "Late";
            }
        }
    };
    GameObject::Create("Late")->AddComponent<Spawner>();
    // The new component wakes inside Update but is left out of the rest of this frame, LateUpdate
    // included.
    harness.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("Late.Awake", "Late.OnEnable"));
    harness.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("Late.Start", "Late.Update", "Late.LateUpdate"));
}

} // namespace
