/*
 * Checks how a Delimitor limits a pan offset, a visible rectangle and a rotation, and how it folds
 * angles. Without elasticity a value is cut to its bound. With it, offsets and rectangle centres
 * are cut to a margin outside the bound, and each call then moves the excess back by elasticity
 * times the frame time. The tests call Limit directly and work out the expected numbers from that
 * fraction.
 */
#include "toolkit/camera/Delimitor.hpp"

#include "engine/math/Quaternion.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <limits>

using Brambleton::Tools::Delimitor;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The frame time the harness is expected to step with; each elastic result below is computed from
// it.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Quaternions q and -q are one rotation: compare by the angle between them.
::testing::AssertionResult SameRotation(Quaternion actual, Vector3 expectedEuler) {
    // The expected angles are in degrees, in the order pitch, yaw, roll. Comparing angles as
    // triples would fail where two different triples describe the same rotation.
    const float angle = Quaternion::Angle(actual, Quaternion::Euler(expectedEuler));
    if (angle < 0.01f) {
        return ::testing::AssertionSuccess();
    }
    const Vector3 euler = actual.eulerAngles();
    return ::testing::AssertionFailure() << "got Euler (" << euler.x << ", " << euler.y << ", " << euler.z
                                         << "), " << angle << " degrees away";
}

// A delimitor with pan bounds x in [-10, 10], y in [-5, 5], in a running engine (its limits read the frame
// time).
class DelimitorTest : public ::testing::Test {
protected:
    DelimitorTest() {
        // Gives the engine a frame time for Limit to read. The tests do not step again, so every
        // call sees the same one.
        harness.Step();
        limits = Engine::GameObject::Create("Limits")->AddComponent<Delimitor>();
        // A Rect is given as corner and size: x runs from -10 to -10 + 20, y from -5 to -5 + 10.
        limits->bounds = Rect{-10.0f, -5.0f, 20.0f, 10.0f};
    }

    Engine::Harness harness;
    Delimitor* limits = nullptr;
};

TEST_F(DelimitorTest, PanOffsetIsClampedHardOrIntoTheMarginAndPulledBackEachCall) {
    limits->useElasticity = false;
    EXPECT_EQ(limits->Limit(Vector2{15.0f, -7.0f}), (Vector2{10.0f, -5.0f}));
    EXPECT_EQ(limits->Limit(Vector2{3.0f, 4.0f}), (Vector2{3.0f, 4.0f}));

    limits->useElasticity = true;
    limits->elasticity = 0.2f;
    limits->limits = Engine::Vector4{1.0f, 1.0f, 2.0f, 0.5f};
    // About 0.0033, so each call takes back a third of a percent of the excess.
    const float t = 0.2f * kFrame;
    // 15 is first cut to the margin's 12, then moved toward 10 by t of the way.
    Vector2 offset = limits->Limit(Vector2{15.0f, -9.0f});
    EXPECT_FLOAT_EQ(offset.x, 12.0f - 2.0f * t);
    EXPECT_FLOAT_EQ(offset.y, -6.0f + 1.0f * t);
    const float before = offset.x;
    // The earlier result, about 11.993, already lies within the margin, so it is not cut again but
    // only pulled further toward 10.
    offset = limits->Limit(offset);
    EXPECT_FLOAT_EQ(offset.x, before - (before - 10.0f) * t);
    EXPECT_EQ(limits->Limit(Vector2{3.0f, 4.0f}), (Vector2{3.0f, 4.0f})) << "inside, nothing moves";
}

TEST_F(DelimitorTest, VisibleRectangleStaysInsideTheBoundsAndIsHeldOnZeroWhereItIsTheLarger) {
    limits->useElasticity = false;
    // The result is a centre, not a corner. A rectangle 4 wide and 2 high stays half its size away
    // from the edges: 10 - 2 gives x = 8 and 5 - 1 gives y = 4. Each axis is decided separately.
    const struct {
        const char* name;
        Rect rect;
        Vector2 centre;
    } cases[] = {
        {"inside", {-2.0f, -1.0f, 4.0f, 2.0f}, {0.0f, 0.0f}},
        {"past the right and top edges", {8.0f, 4.0f, 4.0f, 2.0f}, {8.0f, 4.0f}},
        {"past the left and bottom edges", {-13.0f, -7.0f, 4.0f, 2.0f}, {-8.0f, -4.0f}},
        {"wider and taller than the bounds", {5.0f, 3.0f, 30.0f, 12.0f}, {0.0f, 0.0f}},
        {"as wide as the bounds", {5.0f, -1.0f, 20.0f, 2.0f}, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 centre = limits->Limit(c.rect);
        EXPECT_FLOAT_EQ(centre.x, c.centre.x);
        EXPECT_FLOAT_EQ(centre.y, c.centre.y);
    }

    // With elasticity, a larger rectangle's centre is cut to the margins, then pulled toward 0.
    limits->useElasticity = true;
    limits->elasticity = 6.0f;
    limits->limits = Engine::Vector4{1.0f, 1.0f, 2.0f, 1.0f};
    const float t = 6.0f * kFrame;
    // The centre is at x = 5 and is cut to the margin of 2. With t = 0.1 it is then pulled to 1.8.
    EXPECT_FLOAT_EQ(limits->Limit(Rect{-10.0f, -6.0f, 30.0f, 12.0f}).x, 2.0f - 2.0f * t);
}

// One full turn is added or taken away, as in 190 - 360 = -170. Values just past the half turn,
// such as 180.9, come back unchanged, and so does infinity.
TEST_F(DelimitorTest, ClampAngleBringsOneTurnIntoTheSignedHalfTurn) {
    const struct {
        float in;
        float out;
    } cases[] = {{190.0f, -170.0f}, {359.0f, -1.0f},    {180.9f, 180.9f}, {180.0f, 180.0f},
                 {-190.0f, 170.0f}, {-180.9f, -180.9f}, {45.0f, 45.0f},   {kInfinity, kInfinity}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Delimitor::ClampAngle(c.in), c.out) << c.in;
    }
}

TEST_F(DelimitorTest, AnglesAreLimitedAroundTheDelimitorsOwnRotation) {
    limits->useElasticity = false;
    limits->up = 10.0f;
    limits->down = 20.0f;
    limits->left = 30.0f;
    limits->right = 40.0f;
    // The reference frame: pitch 5, yaw 90.
    limits->transform()->SetRotation(Quaternion::Euler(5.0f, 90.0f, 0.0f));
    const Quaternion far = Quaternion::Euler(60.0f, 200.0f, 0.0f);
    const struct {
        const char* name;
        bool circular;
        bool around;
        Vector3 euler;
    } cases[] = {
        {"both limited (yaw 200 reads as -160, below the lowest yaw)", false, false, {15.0f, 60.0f, 0.0f}},
        {"around: yaw free", false, true, {15.0f, 200.0f, 0.0f}},
        {"circular: nothing limited", true, false, {60.0f, 200.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are set in every case, because all cases share one Delimitor.
        limits->circular = c.circular;
        limits->around = c.around;
        EXPECT_TRUE(SameRotation(limits->Limit(far), c.euler));
    }

    // Below the lower bounds (pitch 5 - 20, yaw 90 - 30), on the negative side of zero for the pitch.
    limits->circular = false;
    limits->around = false;
    EXPECT_TRUE(limits->Limit(Quaternion::Euler(-40.0f, 10.0f, 0.0f)) ==
                Quaternion::Euler(-15.0f, 60.0f, 0.0f));

    // With elasticity only a step of the way toward the limit is taken.
    limits->useElasticity = true;
    limits->elasticity = 6.0f;
    const float t = 6.0f * kFrame;
    // With t = 0.1 the pitch goes from 60 to 55.5, and the yaw from -160, the folded form of 200,
    // to -138.
    EXPECT_TRUE(SameRotation(limits->Limit(far),
                             {60.0f + (15.0f - 60.0f) * t, -160.0f + (60.0f + 160.0f) * t, 0.0f}));
}

} // namespace
