/*
 * Plays two clips on one object through the Animation component and checks the pose after a
 * counted number of steps. The fixture writes the clips and the scene to temporary content, loads
 * the scene and keeps pointers to the object and its component. Each step is 1/16 s, which a float
 * holds exactly, so clip times add up without rounding.
 */
#include "engine/animation/Animation.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

using Engine::Animation;

namespace {

// Spin turns the object once a second and loops; Grow scales it to 3 over 1 s, once.
constexpr const char* kSpin = R"({"type": "AnimationClip", "loop": true, "curves": [
  {"path": "", "property": "localEulerAngles.z", "curve": {"keys": [
    {"time": 0, "value": 0, "outTangent": 360}, {"time": 1, "value": 360, "inTangent": 360}]}}]})";
// The tangents equal the slope between the keys, (3 - 1) / 1 = 2, so the growth is a straight line
// and easy to predict. Spin does the same with 360.
constexpr const char* kGrow = R"({"type": "AnimationClip", "curves": [
  {"path": "", "property": "localScale.x", "curve": {"keys": [
    {"time": 0, "value": 1, "outTangent": 2}, {"time": 1, "value": 3, "inTangent": 2}]}}]})";
constexpr const char* kScene = R"({"objects": [{"name": "Prop", "components": [
  {"type": "Animation", "clip": {"asset": "Clips/Spin.json"}, "clips": [{"asset": "Clips/Grow.json"}]}]}]})";

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write("Clips/Spin.json", kSpin);
        content.Write("Clips/Grow.json", kGrow);
        content.Write("Scenes/Prop.json", kScene);
        // The scene names the clips as assets, so all the files are written before it is loaded.
        Engine::Result<Engine::Scene*> scene = harness.LoadScene("Scenes/Prop.json");
        ASSERT_TRUE(scene) << scene.error();
        prop = (*scene)->roots().front()->transform();
        animation = prop->GetComponent<Animation>();
        ASSERT_NE(animation, nullptr);
    }

    // Declared before the harness, whose initialiser reads content.root(); it is also destroyed
    // after it.
    TestSupport::TempContent content;
    Engine::Harness harness{{.content = content.root(), .fixedStep = 1.0f / 16}};
    Engine::Transform* prop = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlaysTheDefaultClipAutomaticallyAndLoopsIt) {
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    EXPECT_EQ(animation->GetClipCount(), 2);
    harness.Step(20); // 1.25 s
    // 1.25 s is one full turn and a quarter, so the angle is 0.25 * 360 = 90, while normalizedTime
    // keeps counting whole loops.
    EXPECT_NEAR(prop->localEulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_FLOAT_EQ((*animation)["Spin"]->normalizedTime(), 1.25f);
}

TEST_F(AnimationTest, PlayingByNameStopsTheOthersAndAOnceClipEndsOnItsLastPose) {
    ASSERT_TRUE(animation->Play("Grow"));
    EXPECT_FALSE(animation->IsPlaying("Spin"));
    Engine::AnimationState* grow = (*animation)["Grow"];
    ASSERT_NE(grow, nullptr);
    EXPECT_FLOAT_EQ(grow->length(), 1);
    // Starting at 0.5 s, four steps lead to 0.75 s and a scale of 1 + 2 * 0.75 = 2.5. Four more
    // reach the end, where the pose stays at 3 but the state's time goes back to 0.
    grow->time = 0.5f;
    harness.Step(4);
    EXPECT_NEAR(prop->localScale().x, 2.5f, 1e-5);
    harness.Step(4);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(prop->localScale().x, 3);
    EXPECT_EQ(grow->time, 0);

    // An unknown name is not fatal: Play returns false and the lookup gives null, with a warning
    // in the log.
    EXPECT_FALSE(animation->Play("Shrink"));
    EXPECT_EQ((*animation)["Shrink"], nullptr);
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Warning, "no clip 'Shrink'"));
}

} // namespace
