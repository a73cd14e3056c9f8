/*
 * Checks the tween curves in two ways: as plain functions of a fraction, and as routines that hand
 * values to a callback frame by frame. The timed tests start a routine on a scene component and
 * step the harness at 0.25 s a frame, so a 1 s curve has few enough values to list in full. Values
 * and the end call go into one list, which fixes their order as well as their number.
 */
#include "toolkit/motion/Tween.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Brambleton::Utils::Tween;

namespace {

TEST(TweenTest, InstantaneousCurves) {
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // The ranged EasyOut scales the plain one: at 0.25 the curve gives 0.1, and 0.1 of the way
    // from 10 to 20 is 11. At fraction 1 the vector curve sits on its end point, so z is 6
    // whatever the control points are.
    const Case cases[] = {
        {"EasyOut(0.5)", Tween::EasyOut(0.5f), 0.5f},
        {"EasyOut(0.25)", Tween::EasyOut(0.25f), 0.1f},
        {"EasyOut(2) clamps", Tween::EasyOut(2.0f), 1.0f},
        {"EasyOut(-1) clamps", Tween::EasyOut(-1.0f), 0.0f},
        {"EasyOut(10, 20, 0.25)", Tween::EasyOut(10, 20, 0.25f), 11.0f},
        {"Bezier_Linear(0, 10, 0.3)", Tween::Bezier_Linear(0, 10, 0.3f), 3.0f},
        {"Bezier_Cubic(0.5)", Tween::Bezier_Cubic(0.5f), 1.0f},
        {"Bezier_Cubic(0, 0, 4, 0.5)", Tween::Bezier_Cubic(0, 0, 4, 0.5f), 2.0f},
        {"Bezier_Quadratic(0.5)", Tween::Bezier_Quadratic(0.5f), 0.0f},
        {"Bezier_Quadratic(0, 1, 0, 1, 0.5)", Tween::Bezier_Quadratic(0, 1, 0, 1, 0.5f), 0.5f},
        {"Bezier_Quadratic(ctrl 0, 0, 0.5)", Tween::Bezier_Quadratic(0, 0, 0.5f), 0.125f},
        {"InQuad(0)", Tween::InQuad(0), 1.0f},
        {"InQuad(1)", Tween::InQuad(1), 0.0f},
        {"InQuad(0.5)", Tween::InQuad(0.5f), 1.0f / 3.0f},
        {"OutQuad(0.5)", Tween::OutQuad(0.5f), 2.0f / 3.0f},
        {"vector Bezier_Quadratic end",
         Tween::Bezier_Quadratic(Engine::Vector3{}, {2, 4, 6}, {1, 1, 1}, {5, 5, 5}, 1).z, 6.0f},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(test.actual, test.expected, 1e-6f) << test.what;
    }
}

// Runs a timed curve on a component at 0.25 s a frame and records what it delivers, frame by frame.
class TimedTweenTest : public ::testing::Test {
protected:
    // Takes a plain function pointer, so the lambdas passed in must capture nothing; the callbacks
    // are handed to them as arguments.
    std::vector<std::string> Run(Engine::Routine (*start)(Tween::OnGoing, Tween::OnEnd)) {
        Engine::Component* host = Engine::GameObject::Create("Host")->transform();
        harness.Step(); // routines start inside a frame, which has a time step
        std::vector<std::string> delivered;
        auto onGoing = [&delivered](float value) {
            // Three significant digits hide float rounding, so the values can be compared as exact
            // text.
            char text[32];
            std::snprintf(text, sizeof text, "%.3g", value);
            delivered.emplace_back(text);
        };
        host->StartCoroutine(start(onGoing, [&delivered] { delivered.emplace_back("end"); }));
        // Eight frames are 2 s, enough for a 1 s curve to end before the list its callbacks refer
        // to goes out of scope.
        harness.Step(8);
        return delivered;
    }
    Engine::Harness harness{{.fixedStep = 0.25f}};
};

TEST_F(TimedTweenTest, EachSteppingRuleDeliversItsOwnFirstAndLastValues) {
    struct Case {
        const char* what;
        Engine::Routine (*start)(Tween::OnGoing, Tween::OnEnd);
        std::vector<std::string> expected;
    };
    // At fractions 0.25, 0.5 and 0.75 EasyOut gives 0.1, 0.5 and 0.9. EasyIn takes the same shares
    // of the range off its end: 20 - 10 * 0.1 is 19, then 15 and 11.
    const Case cases[] = {
        {"EasyOut rises past the start and ends on the end value twice",
         [](Tween::OnGoing g, Tween::OnEnd e) { return Tween::EasyOut(1, std::move(g), std::move(e)); },
         {"0.1", "0.5", "0.9", "1", "1", "end"}},
        {"EasyIn falls from just below the end to exactly the start",
         [](Tween::OnGoing g, Tween::OnEnd e) {
             return Tween::EasyIn(10, 20, 1, std::move(g), std::move(e));
         },
         {"19", "15", "11", "10", "end"}},
        {"Bezier_Linear starts exactly and never delivers its end",
         [](Tween::OnGoing g, Tween::OnEnd e) {
             return Tween::Bezier_Linear(0, 10, 1, std::move(g), std::move(e));
         },
         {"0", "2.5", "5", "7.5", "end"}},
        {"a duration of 0 ends on the next frame",
         [](Tween::OnGoing g, Tween::OnEnd e) { return Tween::EasyOut(0, std::move(g), std::move(e)); },
         {"1", "end"}},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(Run(test.start), ::testing::ElementsAreArray(test.expected)) << test.what;
    }
}

TEST_F(TimedTweenTest, StopsWithItsHostWithoutCallingTheEnd) {
    Engine::GameObject* object = Engine::GameObject::Create("Host");
    Engine::Component* host = object->transform();
    int values = 0;
    bool ended = false;
    host->StartCoroutine(Tween::EasyOut(
        1, [&values](float) { ++values; }, [&ended] { ended = true; }));
    harness.Step();
    object->SetActive(false);
    // Six more frames bring the total to 1.75 s, past the curve's 1 s, so a routine that was still
    // running would have ended by now.
    harness.Step(6);
    EXPECT_EQ(values, 2);
    EXPECT_FALSE(ended);
}

} // namespace
