/*
 * Tests the vector arithmetic that the rest of the math code builds on. Each test feeds small
 * literal vectors to static helpers or members and compares the result exactly where no rounding
 * is expected, or through Near where a square root or division comes in. Degenerate input, such as
 * zero vectors, must give a defined result instead of NaN.
 */
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/math/Vector4.hpp"

#include "MathTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using MathTest::Near;

TEST(VectorTest, NormalizingKeepsTooShortVectorsAtZero) {
    EXPECT_TRUE(Near(Vector3{3, 0, 4}.normalized(), {0.6f, 0, 0.8f}));
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // A length of 1e-6 counts as zero, so rounding noise is not blown up into a full-length
    // direction.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).normalized(), Vector3::zero());
    Vector2 v{0, -5};
    v.Normalize();
    EXPECT_EQ(v, Vector2::down());
    EXPECT_FLOAT_EQ((Vector4{1, 1, 1, 1}).normalized().magnitude(), 1);
}

TEST(VectorTest, CrossFollowsTheEngineAxes) {
    // The three products run round the cycle right, up, forward, and swapping the two operands
    // would flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(VectorTest, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), {-2, 0, 0}), 180);
    // A zero vector has no direction, and the angle is then defined as 0.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {1, 1}), 45, 1e-4f);
}

TEST(VectorTest, LengthLimitedSteps) {
    EXPECT_TRUE(Near(Vector3::MoveTowards({}, {10, 0, 0}, 3), {3, 0, 0}));
    // The remaining distance of 1 is shorter than the step of 3, so the result is the target
    // itself, compared exactly.
    EXPECT_EQ(Vector3::MoveTowards({}, {1, 0, 0}, 3), (Vector3{1, 0, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 10, 0}, 2), {0, 2, 0}));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), (Vector3{0, 1, 0}));
    EXPECT_EQ(Vector3::Lerp({}, {10, 0, 0}, 2), (Vector3{10, 0, 0}));
    EXPECT_EQ(Vector3::LerpUnclamped({}, {10, 0, 0}, 2), (Vector3{20, 0, 0}));
}

TEST(VectorTest, ProjectionSplitsAVector) {
    const Vector3 v{2, 3, 4};
    // Length 5 shows that the normal need not be normalized: the dot product 15 over the squared
    // length 25, times 5, gives 3.
    const Vector3 normal{0, 5, 0};
    EXPECT_TRUE(Near(Vector3::Project(v, normal), {0, 3, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, normal), {2, 0, 4}));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
}

TEST(VectorTest, ComponentWiseHelpersAndConversions) {
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), (Vector3{4, 10, 18}));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), (Vector3{4, 5, 6}));
    EXPECT_EQ(Engine::ToVector2(Vector3{1, 2, 3}), (Vector2{1, 2}));
    // Going up a dimension fills z with 0, and going down drops it.
    EXPECT_EQ(Engine::ToVector3(Vector2{1, 2}), (Vector3{1, 2, 0}));
    Vector3 v{1, 2, 3};
    v[2] = 7;
    v += Vector3::one();
    EXPECT_EQ(v, (Vector3{2, 3, 8}));
    EXPECT_EQ(2.0f * v, v * 2.0f);
}

} // namespace
