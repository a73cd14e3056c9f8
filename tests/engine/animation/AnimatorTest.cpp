/*
 * Drives an Animator through a small controller and checks its states, blending, events,
 * parameters and layers. The fixture writes the controller, clips and scene as JSON, loads the
 * scene, and the tests then alternate animator calls with counted steps of 1/16 s. Results are
 * read from three places: the state info, the values that reach Body and Lamp, and the numbers
 * Listener collects. The last fixture test loads broken assets instead, and a separate test checks
 * which per-frame hook the component joins.
 */
#include "engine/animation/Animator.hpp"
#include "engine/animation/IColorTarget.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "support/TempContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Engine::Animator;
using Engine::GameObject;
using ::testing::ElementsAre;

namespace {

// Takes colour curves, as sprite renderers do.
class Tint : public Engine::Component, public Engine::IColorTarget {
public:
    Engine::Color color() const override { return value; }
    void SetColor(Engine::Color color) override { value = color; }
    // Starts opaque white, so a test can tell an untouched channel (1) from an animated one and
    // see alpha return to 1.
    Engine::Color value = Engine::Color::white();
};

// Receives animation events.
class Listener : public Engine::Component {
public:
    std::vector<int> ticks;
    void Tick(int which) { ticks.push_back(which); }
};

// The scene JSON finds both components under these names, and the clip events find Tick by its
// registered name, so the strings must match those in the constants below.
const auto tintRegistration = Engine::Reflect<Tint>("AnimatorTestTint").Base<Engine::Component>();
const auto listenerRegistration = Engine::Reflect<Listener>("AnimatorTestListener")
                                      .Base<Engine::Component>()
                                      .Method("Tick", &Listener::Tick);

// x of Body is 0 in Idle and 10 in Open, so a cross-fade shows in between. Idle loops for 1 s; Open
// plays 2 s once, then returns to the default state. Ticks calls Tick at 0 and 0.5 of each 1 s loop;
// Flash fades Body out and hides Body/Lamp in its first half. The Overlay layer rests without a clip
// or holds Body at x = 3 in Lift.
constexpr const char* kController = R"({"type": "AnimatorController",
  "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Level", "type": "Int", "defaultInt": 2}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "clip": {"asset": "Clips/Idle.json"}, "tag": "Resting", "transitions": [
      {"destinationState": "Open", "conditions": [{"mode": "If", "parameter": "Open"}],
       "hasExitTime": true, "exitTime": 0.5, "duration": 0.25}]},
    {"name": "Open", "clip": {"asset": "Clips/Open.json"}, "transitions": [
      {"isExit": true, "hasExitTime": true, "exitTime": 1}]},
    {"name": "Ticks", "clip": {"asset": "Clips/Ticks.json"}},
    {"name": "Flash", "clip": {"asset": "Clips/Flash.json"}}]},
   {"name": "Overlay", "states": [{"name": "Rest"}, {"name": "Lift", "clip": {"asset": "Clips/Lift.json"}}]}]})";
constexpr const char* kIdle = R"({"type": "AnimationClip", "length": 1, "loop": true, "curves": [
  {"path": "Body", "property": "localPosition.x", "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]}}]})";
constexpr const char* kOpen = R"({"type": "AnimationClip", "length": 2, "curves": [
  {"path": "Body", "property": "localPosition.x", "curve": {"keys": [{"time": 0, "value": 10}, {"time": 2, "value": 10}]}}]})";
// The events are listed out of time order on purpose: the test expects 0 before 1. The one at time
// 0 gives no intParameter, and Tick then receives 0.
constexpr const char* kTicks = R"({"type": "AnimationClip", "length": 1, "loop": true,
  "events": [{"time": 0.5, "functionName": "Tick", "intParameter": 1}, {"time": 0, "functionName": "Tick"}]})";
// No tangents are given, so both curves ease with flat ends: 1 at the start, 0.84375 at 0.25 s and
// 0.5 at 0.5 s.
constexpr const char* kFlash = R"({"type": "AnimationClip", "length": 1, "curves": [
  {"path": "Body", "property": "color.a", "curve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}},
  {"path": "Body/Lamp", "property": "active", "curve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}]})";
// A single key holds its value for the whole clip, so Body stays at 3 however long Lift has
// played.
constexpr const char* kLift = R"({"type": "AnimationClip", "length": 1, "curves": [
  {"path": "Body", "property": "localPosition.x", "curve": {"keys": [{"time": 0, "value": 3}]}}]})";
// The listener sits on the animator's own object, where the events arrive, while the tint sits on
// Body, which the colour curve names by its path.
constexpr const char* kScene = R"({"objects": [{"name": "Door", "components": [
    {"type": "Animator", "runtimeAnimatorController": {"asset": "Controllers/Door.json"}},
    {"type": "AnimatorTestListener"}],
  "children": [{"name": "Body", "components": [{"type": "AnimatorTestTint"}], "children": [{"name": "Lamp"}]}]}]})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Everything the scene refers to, directly or through the controller, is written before
        // LoadScene reads it.
        content.Write("Controllers/Door.json", kController);
        content.Write("Clips/Idle.json", kIdle);
        content.Write("Clips/Open.json", kOpen);
        content.Write("Clips/Ticks.json", kTicks);
        content.Write("Clips/Flash.json", kFlash);
        content.Write("Clips/Lift.json", kLift);
        content.Write("Scenes/Door.json", kScene);
        Engine::Result<Engine::Scene*> scene = harness.LoadScene("Scenes/Door.json");
        ASSERT_TRUE(scene) << scene.error();
        door = (*scene)->roots().front().get();
        animator = door->GetComponent<Animator>();
        body = door->transform()->Find("Body");
        ASSERT_NE(animator, nullptr);
    }

    // Progress of the base layer in clip lengths, with whole loops included: 2.5 means halfway
    // through the third pass.
    float Progress() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    // The harness below takes its content root from this member, so the declaration order matters.
    TestSupport::TempContent content;
    // Steps of 1/16 s add up exactly.
    Engine::Harness harness{{.content = content.root(), .fixedStep = 1.0f / 16}};
    GameObject* door = nullptr;
    Animator* animator = nullptr;
    Engine::Transform* body = nullptr;
};

TEST_F(AnimatorTest, TriggerWaitsForTheExitTimeThenCrossFadesAndExits) {
    // A state answers to its short name and to its name with the layer in front.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Resting"));
    harness.Step();
    animator->SetTrigger("Open");
    harness.Step(6); // Idle at 7/16: its exit time 0.5 not yet passed
    EXPECT_FALSE(animator->IsInTransition(0));
    // The trigger is still set because a transition takes it only when it starts, and the exit
    // time is holding this one back.
    EXPECT_TRUE(animator->GetBool("Open"));

    harness.Step(); // Idle reaches 0.5: the transition starts and takes the trigger
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->GetBool("Open"));
    // During the fade the state being left is still the current one, and the destination is
    // reported as the next.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Open"));
    EXPECT_FLOAT_EQ(animator->GetAnimatorTransitionInfo(0).duration, 0.25f);

    harness.Step(2);
    animator->SetTrigger("Open"); // kept for later: nothing takes it mid-transition
    // Two steps are 0.125 s, half of the 0.25 s fade. Open has played 0.125 of its 2 s, which is
    // 0.0625, and Body stands at the even mix of 0 and 10.
    EXPECT_FLOAT_EQ(animator->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.0625f);
    EXPECT_FLOAT_EQ(body->localPosition().x, 5);

    // Two more steps complete the fade, and Open becomes the current state. It has been running
    // since the fade began, so it is now at 0.25 s.
    harness.Step(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2);
    // A hash of 0 tells that no next state exists once the transition is over.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_FLOAT_EQ(body->localPosition().x, 10);
    EXPECT_TRUE(animator->GetBool("Open"));

    // With the four steps of the fade this makes 32, or 2 s, the length of Open. The exit has no
    // duration, so there is no blend and x drops straight to 0.
    harness.Step(28); // Open reaches its end and exits to the default state at once
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(body->localPosition().x, 0);
    // Idle began again from its start, so eight steps bring it to its exit time of 0.5 once more.
    harness.Step(8); // the kept trigger opens again at Idle's next exit time
    EXPECT_TRUE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingIncludingTheStartAndEachLoop) {
    auto* listener = door->GetComponent<Listener>();
    animator->Play("Ticks");
    // Both ends count: the event at time 0 fires although playback starts on it, and the one at
    // 2.5 s fires although the last step only just reaches it.
    harness.Step(40); // 2.5 s: passes 0, 0.5, 1, 1.5, 2 and 2.5
    EXPECT_THAT(listener->ticks, ElementsAre(0, 1, 0, 1, 0, 1));

    listener->ticks.clear();
    animator->Play("Ticks"); // already playing: goes on
    // Naming the current state without a time neither rewinds it nor fires its starting event
    // again.
    EXPECT_FLOAT_EQ(Progress(), 2.5f);
    animator->Play("Ticks", 0, 0.75f); // restarts there: the next event is the loop's wrap
    EXPECT_FLOAT_EQ(Progress(), 0.75f);
    // Four steps lead from 0.75 to exactly 1, where the loop wraps and Tick(0) fires. The event at
    // 0.5 was skipped by the jump and stays silent.
    harness.Step(4);
    EXPECT_THAT(listener->ticks, ElementsAre(0));
    // Layer -1 leaves the layer to be found from the name. The explicit time 0 forces a restart,
    // so the event at the start fires a second time.
    animator->Play("Base Layer.Ticks", -1, 0);
    harness.Step();
    EXPECT_THAT(listener->ticks, ElementsAre(0, 0));
    EXPECT_FLOAT_EQ(Progress(), 0.0625f);
}

TEST_F(AnimatorTest, ColourAndActivationCurvesReachTheTree) {
    GameObject* lamp = body->Find("Lamp")->gameObject();
    animator->Play("Flash");
    harness.Step(4); // 0.25 s
    const float alpha = body->GetComponent<Tint>()->value.a;
    // A quarter of the way down an eased fall from 1 to 0 the loss is 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625.
    EXPECT_NEAR(alpha, 1 - 0.15625f, 1e-5);
    // The curve drives alpha alone, so the other channels must keep the component's own values.
    EXPECT_FLOAT_EQ(body->GetComponent<Tint>()->value.r, 1);
    EXPECT_TRUE(lamp->activeSelf());
    harness.Step(4); // 0.5 s: the switch curve reaches 0.5, which is off
    EXPECT_FALSE(lamp->activeSelf());

    // Back in Idle, which animates neither, both return to the values found when bound.
    animator->Play("Idle");
    harness.Step();
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FLOAT_EQ(body->GetComponent<Tint>()->value.a, 1);
}

TEST_F(AnimatorTest, ParametersAreListedAndSetByNameOrHashWithUnknownNamesLogged) {
    ASSERT_EQ(animator->parameterCount(), 2);
    EXPECT_EQ(animator->parameters()[1].name, "Level");
    EXPECT_EQ(animator->parameters()[1].type, Engine::AnimatorControllerParameterType::Int);
    EXPECT_EQ(animator->GetInteger("Level"), 2);
    animator->SetInteger(Animator::StringToHash("Level"), 5);
    EXPECT_EQ(animator->GetInteger("Level"), 5);
    // A state is looked up by the hash of its short name, without the layer in front.
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Open")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Closed")));

    // A call with the wrong kind or an unknown name changes nothing and leaves a warning, so Level
    // must still be 5 afterwards.
    animator->SetFloat("Level", 1); // wrong kind
    animator->SetTrigger("open");   // names are exact
    EXPECT_EQ(animator->GetInteger("Level"), 5);
    EXPECT_TRUE(
        harness.logs().Contains(Engine::LogLevel::Warning, "parameter 'Level' is of type Int, not Float"));
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Warning, "parameter 'open' does not exist"));
    // CRC-32 of the name, a fixed value content may store.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsStillAndRestartsWhenEnabled) {
    animator->Play("Open");
    animator->SetInteger("Level", 7);
    // Four steps are 0.25 s of a 2 s clip, or 0.125. The four steps taken while disabled must add
    // nothing to that.
    harness.Step(4);
    animator->SetEnabled(false);
    harness.Step(4);
    EXPECT_FLOAT_EQ(Progress(), 0.125f);
    animator->SetEnabled(true);
    // Enabling starts afresh without waiting for a step: the default state is current again, and
    // Level goes from 7 back to its default of 2.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator->GetInteger("Level"), 2);
}

TEST_F(AnimatorTest, LaterLayersOverrideTheBaseWhereTheyAnimate) {
    ASSERT_EQ(animator->layerCount(), 2);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).length, 1); // a state without a clip
    animator->Play("Lift");                                              // found in the second layer
    harness.Step();
    // Playing a state in the second layer leaves the base layer in Idle. Both write Body's x, and
    // the later layer's 3 replaces the base's 0.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Overlay.Lift"));
    EXPECT_FLOAT_EQ(body->localPosition().x, 3);
    // Rest has no clip and so writes nothing, which lets the base layer's 0 show through again.
    animator->Play("Rest", 1);
    harness.Step();
    EXPECT_FLOAT_EQ(body->localPosition().x, 0);
}

TEST_F(AnimatorTest, LoadingProblemsAreLoggedAndTheOffendingPartsDropped) {
    struct Case {
        const char* file;
        const char* message;
    };
    // The first two cases are clips and the others controllers. Each has one faulty part and a
    // message found in no other case, which matters because the log is shared by the whole loop.
    const Case cases[] = {
        {R"({"type": "AnimationClip", "curves": [{"path": "", "property": "localPosition.w",
            "curve": {"keys": []}}]})",
         "unknown animated property 'localPosition.w'"},
        {R"({"type": "AnimationClip", "curves": [{"path": "", "property": "enabled", "curve": {"keys": []}}]})",
         "'enabled' needs the \"component\" type"},
        {R"({"type": "AnimatorController", "layers": [{"states": [{"name": "A", "transitions": [
            {"destinationState": "B", "hasExitTime": true}]}]}]})",
         "transition A -> B: no such state"},
        {R"({"type": "AnimatorController", "layers": [{"states": [{"name": "A"}],
            "anyStateTransitions": [{"destinationState": "A"}]}]})",
         "transition Any State -> A: it has neither an exit time nor conditions"},
        {R"({"type": "AnimatorController", "parameters": [{"name": "N", "type": "Int"}],
            "layers": [{"states": [{"name": "A", "transitions": [
            {"destinationState": "A", "conditions": [{"mode": "If", "parameter": "N"}]}]}]}]})",
         "parameter 'N' cannot be tested with this mode"},
    };
    int index = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        // A path of its own for each case, so that no load can return the asset of an earlier one.
        const std::string path = "Broken/" + std::to_string(index++) + ".json";
        content.Write(path, test.file);
        Engine::Result<Engine::Object*> loaded = Engine::AssetStore::Current().Load(path);
        // A faulty part does not fail the load: the asset still arrives, only without that part.
        ASSERT_TRUE(loaded) << loaded.error();
        EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, test.message));
        if (auto* clip = dynamic_cast<Engine::AnimationClip*>(*loaded)) {
            EXPECT_TRUE(clip->curves.empty());
        } else {
            // The cast to a reference throws std::bad_cast if the asset is neither a clip nor a
            // controller, so an unexpected type fails the test.
            const auto& states = dynamic_cast<Engine::AnimatorController&>(**loaded).layers[0].states;
            EXPECT_TRUE(states[0].transitions.empty());
        }
    }
}

} // namespace

// An animator moves in LateUpdate only; it must not also join the per-frame Update list.
TEST(AnimatorHooksTest, AnimatorJoinsOnlyTheLateUpdateList) {
    // Compared for equality, not tested as a bit, so joining any further hook makes this fail.
    EXPECT_EQ(Engine::HooksOf<Animator>(), Engine::kHookLateUpdate);
}
