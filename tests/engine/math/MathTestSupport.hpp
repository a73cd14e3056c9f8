/*
 * Gives the math tests comparisons that allow for rounding and explain a mismatch. Near and
 * SameRotation return an AssertionResult, which converts to bool for EXPECT_TRUE and carries the
 * failure text. The stream operators put the values into that text.
 */
#pragma once
// Tolerant comparisons for the math tests: EXPECT_TRUE(Near(actual, expected)).

#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector3.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Engine {

// Placed in Engine, the namespace of the types, so that argument-dependent lookup finds it from
// the helpers below and from GoogleTest.
inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

} // namespace Engine

namespace MathTest {

inline constexpr float kTolerance = 1e-4f;

inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected,
                                       float tolerance = kTolerance) {
    // Limits the straight-line distance, not each component. A NaN distance fails this test and so
    // counts as a mismatch.
    if (Engine::Vector3::Distance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Same rotation: both turn each basis vector to the same place (q and -q count as equal).
inline ::testing::AssertionResult SameRotation(Engine::Quaternion actual, Engine::Quaternion expected,
                                               float tolerance = 1e-3f) {
    using Engine::Vector3;
    for (const Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        // For unit axes this distance is close to the angle in radians: about one of these axes,
        // 1e-3 allows some 0.06 degrees.
        if (Vector3::Distance(actual * axis, expected * axis) > tolerance) {
            return ::testing::AssertionFailure()
                   << actual << " and " << expected << " turn " << axis << " differently: " << actual * axis
                   << " vs " << expected * axis;
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const Engine::Matrix4x4& actual, const Engine::Matrix4x4& expected,
                                       float tolerance = kTolerance) {
    // Compares entry by entry in storage order and reports the first one that differs.
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(actual.m[i] - expected.m[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "entry " << i << " is " << actual.m[i] << ", expected " << expected.m[i];
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace MathTest
