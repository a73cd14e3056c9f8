#include "toolkit/input/TouchCovfefe.hpp"

#include "support/TempContent.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using Brambleton::Tools::TouchCovfefe;
using EMovement = TouchCovfefe::EMovement;
using Engine::Vector3;

namespace {

struct FormulaCase {
    const char* name;
    bool bounce;
    float from, to, t;
    int q;
    float expected;
};

class TouchCovfefeFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

// Bounce: a jump to the peak ringing down with base 2.7; FullControle: swings about the start that shrink.
TEST_P(TouchCovfefeFormulaTest, FormulasGiveTheirWorkedValues) {
    const FormulaCase& given = GetParam();
    const float value = given.bounce ? TouchCovfefe::Bounce(given.from, given.to, given.t, given.q)
                                     : TouchCovfefe::FullControle(given.from, given.to, given.t, given.q);
    EXPECT_NEAR(value, given.expected, 1e-5);
    Vector3 result;
    (given.bounce ? TouchCovfefe::BounceRef : TouchCovfefe::FullControleRef)(
        {given.from, 0, 5}, {given.to, 0, 5}, given.t, given.q, result);
    EXPECT_NEAR(result.x, given.expected, 1e-5);
    EXPECT_FLOAT_EQ(result.z, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TouchCovfefeFormulaTest,
    ::testing::Values(FormulaCase{"BounceStartsAtThePeak", true, 2, 10, 0, 3, 10},
                      // 2.7^-5 of the amplitude is left at the end; q = 0 does not oscillate.
                      FormulaCase{"BounceEndsAlmostAtRest", true, 0, 10, 1, 0, 10 * std::pow(2.7f, -5.f)},
                      FormulaCase{"BounceHalfway", true, 0, 1, 0.5f, 1,
                                  std::pow(2.7f, -2.5f) * std::cos(2.5f)},
                      FormulaCase{"SwingStartsAtRest", false, 1, 2, 0, 2, 1},
                      FormulaCase{"SwingQuarterPeak", false, 1, 2, 0.25f, 1, 1.75f},
                      FormulaCase{"SwingEndsAtRest", false, 1, 2, 1, 3, 1},
                      FormulaCase{"NoSwingWithoutMovements", false, 1, 2, 0.4f, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Frames of 0.25 s; a rotation effect of one second toward 20 degrees, a scale effect toward 2 and a
// translation effect toward (1, 1) from a rest pose at (3, 4, 0.5), turned 10 degrees.
class TouchCovfefeTest : public ::testing::Test {
protected:
    explicit TouchCovfefeTest(float step = 0.25f)
        : harness(Engine::RuntimeOptions{.content = content.root(), .fixedStep = step}) {
        harness.Step();
        Engine::GameObject* object = Engine::GameObject::Create("Tree");
        object->transform()->SetLocalPosition({3, 4, 0.5f});
        object->transform()->SetLocalEulerAngles({0, 0, 10});
        object->SetActive(false);
        wobble = object->AddComponent<TouchCovfefe>();
        wobble->effects = {{EMovement::rotation, {}, 20, 1, 2},
                           {EMovement::scale, {2, 2}, 0, 1, 1},
                           {EMovement::translation, {1, 1}, 0, 1, 2}};
        object->SetActive(true);
    }

    float Angle() const {
        const float z = wobble->transform()->eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    TestSupport::TempContent content;
    Engine::Harness harness;
    TouchCovfefe* wobble = nullptr;
};

// The pose of each step is the rest pose moved toward the peak by the formula at elapsed / time; the
// first step is applied at once.
TEST_F(TouchCovfefeTest, EachStepFollowsTheRestPoseFormula) {
    wobble->StartCase(0);
    wobble->StartCase(2);
    for (int frame = 1; frame <= 4; ++frame) {
        const float t = frame * 0.25f;
        EXPECT_NEAR(Angle(), TouchCovfefe::Bounce(10, 20, t, 2), 1e-3) << "frame " << frame;
        const Vector3 position = wobble->transform()->localPosition();
        EXPECT_NEAR(position.x, TouchCovfefe::Bounce(3, 1, t, 2), 1e-5) << "frame " << frame;
        EXPECT_NEAR(position.y, TouchCovfefe::Bounce(4, 1, t, 2), 1e-5) << "frame " << frame;
        EXPECT_FLOAT_EQ(position.z, 0.5f);
        harness.Step();
    }
    // Landing on the time exactly ends with the last 2.7^-5 of the swing still showing.
    EXPECT_FALSE(wobble->GetRoutine(EMovement::rotation).IsRunning());
    EXPECT_NEAR(Angle(), 10 + 10 * std::pow(2.7f, -5.f) * std::cos(20.f), 1e-3);
}

TEST_F(TouchCovfefeTest, RestartingAKindStopsTheRunningOneAndStartsFromRest) {
    wobble->StartCase(1);
    harness.Step(2);
    const Engine::RoutineHandle first = wobble->GetRoutine(EMovement::scale);
    wobble->StartCase(1);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(wobble->GetRoutine(EMovement::scale).IsRunning());
    EXPECT_NEAR(wobble->transform()->localScale().x, TouchCovfefe::FullControle(1, 2, 0.25f, 1), 1e-5);
    EXPECT_FLOAT_EQ(wobble->transform()->localScale().z, 1);
}

TEST_F(TouchCovfefeTest, StopPutsTheRestPoseBackWhileTheEffectRunsOn) {
    wobble->StartCase(2);
    wobble->Stop();
    EXPECT_EQ(wobble->transform()->localPosition(), (Vector3{3, 4, 0.5f}));
    EXPECT_TRUE(wobble->GetRoutine(EMovement::translation).IsRunning());
    harness.Step();
    EXPECT_NE(wobble->transform()->localPosition(), (Vector3{3, 4, 0.5f}));
}

TEST_F(TouchCovfefeTest, AWobbleOfADestroyedObjectEndsQuietly) {
    wobble->StartCase(0);
    const Engine::RoutineHandle running = wobble->GetRoutine(EMovement::rotation);
    Engine::Destroy(wobble->gameObject());
    harness.Step(2);
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error), 0u);
}

// With steps of 0.3 s the last step passes the time and the object snaps to its rest pose exactly.
class TouchCovfefeSnapTest : public TouchCovfefeTest {
protected:
    TouchCovfefeSnapTest() : TouchCovfefeTest(0.3f) {}
};

TEST_F(TouchCovfefeSnapTest, TheStepPastTheTimeSnapsToRest) {
    for (int index = 0; index < 3; ++index) {
        wobble->StartCase(index);
    }
    harness.Step(2);
    EXPECT_NE(wobble->transform()->localPosition(), (Vector3{3, 4, 0.5f}));
    harness.Step();
    EXPECT_EQ(wobble->transform()->localPosition(), (Vector3{3, 4, 0.5f}));
    EXPECT_EQ(wobble->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_NEAR(Angle(), 10, 1e-4);
    harness.Step();
    for (const EMovement kind : {EMovement::rotation, EMovement::scale, EMovement::translation}) {
        EXPECT_FALSE(wobble->GetRoutine(kind).IsRunning());
    }
}

} // namespace
