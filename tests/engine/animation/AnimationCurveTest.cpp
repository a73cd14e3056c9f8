/*
 * Pins down how a curve is evaluated between, at and beyond its keys, what its factories build,
 * and how added keys are ordered. The expected numbers are worked out by hand from the cubic
 * Hermite formula.
 */
#include "engine/animation/AnimationCurve.hpp"

#include <gtest/gtest.h>

#include <limits>

using Engine::AnimationCurve;
using Engine::Keyframe;

namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
    // Flat ends give smoothstep; a leaving slope of 2 over a 2 s span lifts the middle to 1.
    const AnimationCurve flat({Keyframe(0, 0), Keyframe(1, 1)});
    const AnimationCurve sloped({Keyframe(0, 0, 0, 2), Keyframe(2, 1)});
    const AnimationCurve three({Keyframe(0, 0), Keyframe(1, 4), Keyframe(3, 0)});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    // With flat ends the value is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625. Times
    // -3, 7 and 3.5 lie outside the keys and take the nearest end's value.
    const Case cases[] = {
        {&flat, 0.25f, 0.15625f}, {&flat, 0.5f, 0.5f}, {&flat, -3, 0}, {&flat, 7, 1},
        {&sloped, 1, 1},          {&three, 1, 4},      {&three, 2, 2}, {&three, 3.5f, 0},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(test.curve->Evaluate(test.time), test.expected, 1e-6) << "at " << test.time;
    }
    // A curve without keys evaluates to 0, and one with a single key gives that key's value at any
    // time.
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_EQ(AnimationCurve({Keyframe(2, 5)}).Evaluate(0), 5);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float step = std::numeric_limits<float>::infinity();
    // Put into the Hermite formula, an infinite slope would not give a finite value, so such a
    // segment has to be handled as a step.
    const AnimationCurve curve({Keyframe(0, 1, 0, step), Keyframe(1, 0, step, 0)});
    EXPECT_EQ(curve.Evaluate(0.99f), 1);
    EXPECT_EQ(curve.Evaluate(1), 0);
}

TEST(AnimationCurveTest, FactoriesShapeTheirSegment) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1, 1e-5);
    EXPECT_NEAR(linear.Evaluate(1.5f), 3, 1e-5);
    const AnimationCurve ease = AnimationCurve::EaseInOut(1, 10, 3, 20);
    // Time 1.5 is a quarter of the way from 1 to 3, so the smoothstep share 0.15625 applies to the
    // rise of 10.
    EXPECT_NEAR(ease.Evaluate(1.5f), 10 + 10 * 0.15625f, 1e-4);
    EXPECT_EQ(ease[0].outTangent, 0);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0)});
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    // A key at a time already taken is refused with -1. The loop below confirms that the old value
    // 10 survived.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(Keyframe(3, 30)), 3);
    ASSERT_EQ(curve.length(), 4);
    const std::vector<Keyframe> keys = curve.keys();
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(keys[static_cast<std::size_t>(index)].value, 10.0f * static_cast<float>(index));
    }
}

} // namespace
