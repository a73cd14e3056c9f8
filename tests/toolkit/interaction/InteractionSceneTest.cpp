// An interaction authored in a scene: firing a selector plays the button's interaction, whose trigger
// moves the door's state machine into a state whose clip calls back a component of the door.

#include "toolkit/interaction/InteractionController.hpp"
#include "toolkit/interaction/Selector.hpp"

#include "support/TempContent.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"

#include <gtest/gtest.h>

namespace {

// Counts the calls made by the clip's event, so a double call shows as 2 and not merely as "rang".
class DoorBell : public Engine::Component {
public:
    int rings = 0;
    void Ring() { ++rings; }
};

// Holds a selector as a plain field, so the scene file can fill it in and the test can fire it
// directly.
class Toucher : public Engine::Component {
public:
    Brambleton::Tools::Selector selector;
};

// The registered names are what the JSON refers to: the component type in the scene and "Ring" as
// the clip's functionName. Renaming either here breaks the link without a compile error. As
// namespace constants, both registrations run before the test loads its scene.
const auto bellRegistration = Engine::Reflect<DoorBell>("InteractionSceneDoorBell")
                                  .Base<Engine::Component>()
                                  .Method("Ring", &DoorBell::Ring);
const auto toucherRegistration = Engine::Reflect<Toucher>("InteractionSceneToucher")
                                     .Base<Engine::Component>()
                                     .Field("selector", &Toucher::selector);

// Idle has no clip and leaves only through the Open trigger, so the bell cannot ring until the
// interaction sets it. Opened has no way back, which keeps its clip from being entered twice.
constexpr const char* kController = R"({"type": "AnimatorController",
  "parameters": [{"name": "Open", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "transitions": [{"destinationState": "Opened",
                                      "conditions": [{"mode": "If", "parameter": "Open"}]}]},
    {"name": "Opened", "clip": {"asset": "Clips/Opened.json"}}]}]})";
constexpr const char* kOpened = R"({"type": "AnimationClip", "length": 0.5,
  "events": [{"time": 0.1, "functionName": "Ring"}]})";
// Three names must agree: the selector's "touch" with the entry's name, "Door" with the object
// holding the Animator, and the asset paths with the files the test writes. The trigger is spelled
// "open" here and "Open" in the state machine, so the test also relies on the lookup accepting
// that difference.
constexpr const char* kScene = R"({"objects": [
  {"name": "Door", "components": [
    {"type": "Animator", "runtimeAnimatorController": {"asset": "Controllers/Door.json"}},
    {"type": "InteractionSceneDoorBell"}]},
  {"name": "Button", "components": [
    {"type": "InteractionController", "resources": [
      {"name": {"value": "touch"}, "triggers": [{"item": "Door", "trigger": "open"}]}]},
    {"type": "InteractionSceneToucher", "selector": {
      "controller": "Button:InteractionController", "selectedValues": [{"selectedValue": "touch"}]}}]}]})";

TEST(InteractionSceneTest, FiringTheSelectorRunsTheAnimationEventOfTheTriggeredState) {
    TestSupport::TempContent content;
    content.Write("Controllers/Door.json", kController);
    content.Write("Clips/Opened.json", kOpened);
    content.Write("Scenes/Door.json", kScene);
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    Engine::Result<Engine::Scene*> scene = harness.LoadScene("Scenes/Door.json");
    ASSERT_TRUE(scene) << scene.error();
    harness.Step();

    auto* bell = Engine::SceneManager::Current().FindObjectOfType<DoorBell>();
    auto* toucher = Engine::SceneManager::Current().FindObjectOfType<Toucher>();
    ASSERT_NE(bell, nullptr);
    ASSERT_NE(toucher, nullptr);
    // Thirty idle steps show that loading and running the scene does not ring the bell, so the
    // later ring comes from Fire.
    harness.Step(30);
    EXPECT_EQ(bell->rings, 0);

    toucher->selector.Fire();
    // The ring arrives some steps after Fire, since the transition and 0.1 seconds of clip come
    // first. Sixty steps bound the wait.
    EXPECT_TRUE(harness.StepUntil([&] { return bell->rings > 0; }, 60));
    EXPECT_EQ(bell->rings, 1);
    EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning), 0u);
    EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error), 0u);
}

} // namespace
