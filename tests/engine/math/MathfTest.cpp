/*
 * Pins down the scalar math helpers and the smoothing of vectors by their results. Short tables
 * cover clamping, wrapping and stepping, mostly at the edges where a formula could divide by zero
 * or overshoot. The SmoothDamp tests instead run many frames, feeding each value and velocity into
 * the next call, and check every step along the way.
 */
#include "engine/math/Mathf.hpp"
#include "engine/math/Vector3.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

namespace Mathf = Engine::Mathf;
using Engine::Vector3;

TEST(MathfTest, InverseLerpClampsAndIsZeroForAnEmptyRange) {
    const struct {
        float a, b, value, expected;
    } cases[] = {
        {0, 10, 5, 0.5f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {3, 3, 3, 0}, {3, 3, 7, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected)
            << c.a << " " << c.b << " " << c.value;
    }
}

TEST(MathfTest, WrappingAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    // The result stays at or above 0 for negative input, where std::fmod would give -10.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    // One round trip is 4 long, so 5 is the same as 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    // Goes the short way, 350 + 20 * 0.5, and the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
}

TEST(MathfTest, StepsStopAtTheirTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -1, 0.25f), -0.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1, 0.25f), 1);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1);
}

TEST(MathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // A gap of 0.5 passes at a million, while 0.001 fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

// Critically damped: the value only ever approaches the target and settles on it, and the speed stays
// within maxSpeed. A step that would carry it past the target (here from a large initial velocity) stops
// on the target instead.
TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    const struct {
        float from, to, velocity, smoothTime, maxSpeed, deltaTime;
    } cases[] = {
        {0, 10, 0, 0.3f, unlimited, 1.0f / 60}, {5, -3, 0, 0.1f, unlimited, 1.0f / 30},
        {0, 100, 0, 0.5f, 20.0f, 1.0f / 60},    {0, 10, 0, 0.05f, unlimited, 1.0f},
        {0, 10, 100, 0.5f, unlimited, 0.5f},    {0, -10, -100, 0.5f, unlimited, 0.5f},
    };
    for (const auto& c : cases) {
        float value = c.from;
        float velocity = c.velocity;
        float previousGap = std::fabs(c.to - c.from);
        for (int frame = 0; frame < 2000; ++frame) {
            value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
            // Positive before the target and negative beyond it, in either direction: from 5 to
            // -3, a value of 1 gives (-3 - 1) * -1 = 4.
            const float gap = (c.to - value) * Mathf::Sign(c.to - c.from);
            ASSERT_GE(gap, 0) << "overshot at frame " << frame << " from " << c.from << " to " << c.to;
            ASSERT_LE(gap, previousGap) << "moved away at frame " << frame;
            // A starting velocity may exceed maxSpeed, so the larger of the two is the limit. With
            // an infinite maxSpeed this rules out little more than NaN.
            ASSERT_LE(std::fabs(velocity), std::max(c.maxSpeed, std::fabs(c.velocity))) << "frame " << frame;
            previousGap = gap;
        }
        EXPECT_NEAR(value, c.to, 1e-3f);
    }
}

TEST(MathfTest, VectorSmoothDampConvergesWithoutOvershoot) {
    const Vector3 target{3, -4, 12};
    Vector3 value;
    Vector3 velocity;
    for (int frame = 0; frame < 600; ++frame) {
        value = Vector3::SmoothDamp(value, target, velocity, 0.2f, 100.0f, 1.0f / 60);
        // On a path from the origin, the product turns negative once the value passes the plane
        // through the target.
        ASSERT_GE(Vector3::Dot(target - value, target), 0) << "overshot at frame " << frame;
    }
    EXPECT_LT(Vector3::Distance(value, target), 1e-3f);

    // The target is 13 away and the speed is 130, so half a second could overshoot. The step must
    // land exactly on the target and clear the velocity, which is passed by reference.
    Vector3 fastVelocity = target * 10.0f;
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::zero(), target, fastVelocity, 0.5f, 1000.0f, 0.5f), target);
    EXPECT_EQ(fastVelocity, Vector3::zero());
}

} // namespace
