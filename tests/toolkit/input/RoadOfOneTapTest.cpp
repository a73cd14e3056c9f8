// The road of one tap on a hidden thing, through the real pieces: the dispatcher gathers the touch, casts
// the press at the end of the frame onto the thing's collider, its OnTouch fires the selector that plays
// the find interaction, the interaction's trigger moves the thing's state machine, and the state's
// animation event calls the find handler.

#include "toolkit/input/TouchEventManager.hpp"

#include "support/TempContent.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

namespace {

class FindProbe : public Engine::Component {
public:
    std::vector<std::uint64_t> foundAtFrames;
    void ActionOnTouch() { foundAtFrames.push_back(Engine::Runtime::Current().clock().frameCount); }
};

const auto probeRegistration = Engine::Reflect<FindProbe>("RoadFindProbe")
                                   .Base<Engine::Component>()
                                   .Method("ActionOnTouch", &FindProbe::ActionOnTouch);

constexpr const char* kController = R"({"type": "AnimatorController",
  "parameters": [{"name": "Found", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
    {"name": "Hidden", "transitions": [{"destinationState": "Found",
                                        "conditions": [{"mode": "If", "parameter": "Found"}]}]},
    {"name": "Found", "clip": {"asset": "Clips/Found.json"}}]}]})";
constexpr const char* kFoundClip = R"({"type": "AnimationClip", "length": 0.5,
  "curves": [{"path": "", "property": "localScale.x", "curve": {"keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1.5}]}}],
  "events": [{"time": 0.25, "functionName": "ActionOnTouch"}]})";
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "Acorn", "transform": {"position": [2, 1, 0]}, "components": [
    {"type": "BoxCollider2D", "size": [1, 1]},
    {"type": "Animator", "runtimeAnimatorController": {"asset": "Controllers/Acorn.json"}},
    {"type": "RoadFindProbe"},
    {"type": "InteractionController", "resources": [
      {"name": {"value": "find"}, "triggers": [{"item": "Acorn", "trigger": "found"}]}]},
    {"type": "OnTouch", "onPress": [
      {"controller": "Acorn:InteractionController", "selectedValues": [{"selectedValue": "find"}]}]}]}]})";

TEST(RoadOfOneTapTest, ATapReachesTheFindHandlerThroughDispatchSelectorInteractionAndAnimation) {
    TestSupport::TempContent content;
    content.Write("Controllers/Acorn.json", kController);
    content.Write("Clips/Found.json", kFoundClip);
    content.Write("Scenes/Acorn.json", kScene);
    Engine::Harness harness{{.content = content.root()}};
    Engine::Result<Engine::Scene*> scene = harness.LoadScene("Scenes/Acorn.json");
    ASSERT_TRUE(scene) << scene.error();
    ASSERT_NE(Brambleton::Tools::TouchEventManager::Instance(), nullptr); // as at the application start
    harness.Step(2);

    auto* probe = Engine::SceneManager::Current().FindObjectOfType<FindProbe>();
    ASSERT_NE(probe, nullptr);
    const Engine::Vector3 onScreen = Engine::Camera::main()->WorldToScreenPoint({2, 1, 0});
    const Engine::Vector2 acorn{onScreen.x, onScreen.y};

    harness.Tap({acorn.x + 200, acorn.y}); // beside it: nothing
    harness.Step(30);
    EXPECT_TRUE(probe->foundAtFrames.empty());

    const std::uint64_t tapFrame = harness.runtime().clock().frameCount + 1;
    harness.Tap(acorn);
    ASSERT_TRUE(harness.StepUntil([&] { return !probe->foundAtFrames.empty(); }, 60));
    // A quarter of a second of the found state at 60 frames a second, after the press of the tap frame.
    EXPECT_GE(probe->foundAtFrames.front(), tapFrame + 15);
    EXPECT_LE(probe->foundAtFrames.front(), tapFrame + 17);
    harness.Step(60);
    EXPECT_EQ(probe->foundAtFrames.size(), 1u);
    EXPECT_GT(probe->transform()->localScale().x, 1.4f) << "the find animation ran";
    EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error), 0u);
}

} // namespace
