/*
 * Pins down the rotation conventions of Quaternion: the Euler order, the ranges of the angles it
 * gives back, and how it interpolates, aims and compares. Most checks build a rotation, then
 * either turn a known vector with it or compare it with a second rotation built another way.
 * SameRotation serves where only the resulting turn matters, and Near where vectors or angles must
 * agree number by number.
 */
#include "engine/math/Quaternion.hpp"
#include "engine/core/Log.hpp"

#include "MathTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using MathTest::Near;
using MathTest::SameRotation;

// Each row turns one vector; the last rows only come out right when z turns first, then x, then y.
TEST(QuaternionTest, EulerTurnsZThenXThenY) {
    // For {90, 0, 90}, z first takes right to up, and x then takes up to forward. With x first,
    // right would stay put and end as up, so the row fails if the order is swapped.
    const struct {
        Vector3 euler, input, expected;
    } cases[] = {
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{-90, 0, 0}, Vector3::up(), Vector3::back()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << "Euler" << c.euler;
    }
}

TEST(QuaternionTest, EulerIsTheProductOfAxisRotations) {
    const Vector3 angles[] = {{30, 45, 60}, {-120, 10, 200}, {90, 90, 90}, {400, -30, 5}};
    for (const Vector3 e : angles) {
        // The rightmost factor acts first, so this product turns about z, then x, then y. The
        // angles 200 and 400 also cover input beyond half a turn and a full turn.
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected)) << e;
    }
}

// Euler angles are not unique, so each result is checked by the rotation it gives back; away from gimbal
// lock the canonical angles themselves must also come back.
TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Canonical rows must come back with the same angles brought into 0 to 360, so x = -30 returns
    // as 330. The other rows either sit at or next to x = 90 or 270, where y and z turn about the
    // same axis, or have x past 90, where another triple gives the same turn: (180, 0, 0) equals
    // (0, 180, 180). Their expected value is not read.
    const struct {
        Vector3 euler;
        bool canonical;
        Vector3 expected;
    } cases[] = {
        {{0, 0, 0}, true, {0, 0, 0}},
        {{30, 45, 60}, true, {30, 45, 60}},
        {{-30, 200, 10}, true, {330, 200, 10}},
        {{10, -20, -30}, true, {10, 340, 330}},
        {{89, 20, 30}, true, {89, 20, 30}},
        {{-89.5f, 120, 250}, true, {270.5f, 120, 250}},
        {{180, 0, 0}, false, {}},
        {{120, 30, 40}, false, {}},
        {{90, 0, 0}, false, {}},
        {{90, 30, 40}, false, {}},
        {{-90, 10, 20}, false, {}},
        {{270, 300, 15}, false, {}},
        {{89.99f, 45, 60}, false, {}},
        {{0, 0, 359.9f}, true, {0, 0, 359.9f}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 angles = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0) << c.euler;
            // The strict bound matters for tiny negative angles: adding 360 to one can round to
            // exactly 360 in float.
            EXPECT_LT(angles[i], 360) << c.euler;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q)) << c.euler << " came back as " << angles;
        if (c.canonical) {
            EXPECT_TRUE(Near(angles, c.expected, 2e-2f)) << c.euler;
        }
    }
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(25, -70, 130);
    const Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Quaternion::identity() * q == q);
}

TEST(QuaternionTest, AngleAxisAndAngle) {
    // The axis is not of unit length, yet the angle must still come out as 30 degrees. A zero
    // axis, below, gives identity.
    const Quaternion q = Quaternion::AngleAxis(30, {1, 1, 0});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 30, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(q, q), 0, 1e-6f);
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 0, 3}) * Vector3::right(), Vector3::up()));
}

TEST(QuaternionTest, SlerpFollowsTheShortArcAndClampsT) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // Negating all four components leaves the rotation the same but puts it on the far side of the
    // hypersphere. Without a sign flip, the midpoint from identity would follow the long arc to
    // -135 degrees instead of 45.
    const Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negatedB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
    // The same t = 2 that Slerp clamps to the target carries on here to twice the 90 degree turn.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negatedB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Equal ends leave no angle between them, a case where plain slerp would divide by the sine of
    // zero.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(b, b, 0.3f), b));
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpUpwards) {
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-4, -1, 0.5f}, {0, 1, 0}, {0, -2, 0}};
    for (const Vector3 d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward(), d.normalized())) << d;
        const Vector3 up = q * Vector3::up();
        EXPECT_NEAR(Vector3::Dot(up, d.normalized()), 0, 1e-4f) << d;
        // The cross product is zero for directions straight up or down, where up cannot also point
        // upwards. Those two rows are checked only for direction and for a perpendicular up.
        if (Vector3::Cross(Vector3::up(), d).sqrMagnitude() > 0) {
            EXPECT_GT(up.y, 0) << d;
            EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0, 1e-4f) << "rolled: " << d;
        }
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(),
                     Vector3::right()));

    // Starts capturing just before the zero direction, which has nowhere to point: it must give
    // identity and exactly one warning.
    Engine::LogCapture log;
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1U);
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionIntoTheOther) {
    // The first row of pairs covers a right angle, a general turn and parallel vectors of
    // different length. The second holds opposite vectors, whose cross product is zero, so any
    // perpendicular axis will do. That is why the test checks where the vector lands and the angle
    // turned, not the quaternion itself.
    const struct {
        Vector3 from, to;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}},  {{1, 2, 3}, {-3, 0, 1}}, {{0, 0, 2}, {0, 0, 5}},
        {{1, 0, 0}, {-1, 0, 0}}, {{0, 3, 0}, {0, -1, 0}}, {{1, 1, 1}, {-1, -1, -1}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from << " -> " << c.to;
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 5e-2f);
    }
}

TEST(QuaternionTest, RotateTowardsStepsWithoutPassingTheTarget) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
    // A step of 200 degrees exceeds the 90 that remain, so the result stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200), to));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
}

TEST(QuaternionTest, EqualityToleratesRoundingOnly) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.0001f));
    EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
    EXPECT_EQ((Quaternion{0, 0, 0, 2}).normalized(), Quaternion::identity());
    // A zero quaternion has no length to divide by, so normalized() falls back to identity.
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).normalized(), Quaternion::identity());
}

} // namespace
