/*
 * Checks the small value helpers for floats, strings and vectors through tables of inputs or
 * repeated draws. Results of trigonometry are compared with a tolerance, while swizzles and box
 * limits are compared exactly, as those merely copy coordinates or bound them.
 */
#include "toolkit/core/extensions/FloatExtensions.hpp"
#include "toolkit/core/extensions/StringExtensions.hpp"
#include "toolkit/core/extensions/VectorExtensions.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Brambleton::Tools::Extensions;
using Engine::Vector2;
using Engine::Vector3;

TEST(FloatExtensionsTest, NearlyEqualsNeedsADifferenceStrictlyBelowTheTolerance) {
    struct Case {
        float a, b, diff;
        bool expected;
    };
    // The pair -1 and 1 differs by exactly 2, so a tolerance of 2 refuses it and 2.001 accepts it.
    // Equal values pass even with a tolerance of 0, where a bare strict comparison would fail.
    for (const Case& c :
         {Case{1.0f, 1.0001f, 0.0001f, false}, Case{1.0f, 1.00005f, 0.0001f, true},
          Case{2.0f, 2.0f, 0.0f, true}, Case{-1.0f, 1.0f, 2.0f, false}, Case{-1.0f, 1.0f, 2.001f, true}}) {
        EXPECT_EQ(NearlyEquals(c.a, c.b, c.diff), c.expected) << c.a << " vs " << c.b << " within " << c.diff;
    }
}

TEST(StringExtensionsTest, RemoveWhitespaceDropsAsciiAndUnicodeSpacesOnly) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // The no-break, thin and ideographic spaces go, while accented letters, equally outside ASCII,
    // must come through whole.
    for (const Case& c : {Case{" a b\tc\n", "abc"}, Case{"", ""}, Case{"Bonjour\u00A0!", "Bonjour!"},
                          Case{"a\u2009b\u3000c", "abc"}, Case{"caf\u00E9 \u00E0", "caf\u00E9\u00E0"},
                          Case{"\r\n\v\f", ""}}) {
        EXPECT_EQ(RemoveWhitespace(c.input), c.expected) << c.input;
    }
}

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(VectorExtensionsTest, RotateTurnsCounterClockwiseAndLocalAngleReadsItBack) {
    ExpectNear(Rotate({1, 0}, 90), {0, 1});
    ExpectNear(Rotate({0, 2}, -90), {2, 0});
    ExpectNear(Rotate({1, 1}, 180), {-1, -1});
    // Angles are measured from the positive x axis; straight down reads as -90 rather than 270.
    EXPECT_NEAR(LocalAngle({0, -1}), -90.0f, 1e-4f);
    EXPECT_NEAR(LocalAngle({-1, 0}), 180.0f, 1e-4f);
    EXPECT_NEAR(LocalAngleRad({1, 1}), 0.7853982f, 1e-6f);
}

TEST(VectorExtensionsTest, RandomRangeStaysInsideTheBoxWhateverTheOrderOfItsCorners) {
    // a has the larger x and b the larger y, so neither is the lower corner; z is equal in both
    // and must come out as exactly 5.
    const Vector3 a{2, -1, 5}, b{-2, 1, 5};
    for (int draw = 0; draw < 100; ++draw) {
        const Vector3 v = RandomRange(a, b);
        EXPECT_TRUE(v.x >= -2 && v.x <= 2 && v.y >= -1 && v.y <= 1 && v.z == 5)
            << v.x << "," << v.y << "," << v.z;
        const Vector2 w = RandomRange(Vector2{3, 3}, Vector2{1, 4});
        EXPECT_TRUE(w.x >= 1 && w.x <= 3 && w.y >= 3 && w.y <= 4);
    }
}

TEST(VectorExtensionsTest, ApproximateAllowsADistanceOfExactlyEpsilon) {
    // The offset (0, 3, 4) has length 5, which equals the first tolerance and just exceeds the
    // second.
    EXPECT_TRUE(Approximate(Vector3{0, 0, 0}, Vector3{0, 3, 4}, 5.0f));
    EXPECT_FALSE(Approximate(Vector3{0, 0, 0}, Vector3{0, 3, 4}, 4.99f));
    EXPECT_TRUE(Approximate(Vector2{1, 1}, Vector2{1, 1.5f}, 0.5f));
    EXPECT_FALSE(Approximate(Vector2{1, 1}, Vector2{1, 1.5f}, 0.4f));
}

TEST(VectorExtensionsTest, SwizzlesReadAndOverwriteTheNamedCoordinates) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(xy(v), (Vector2{1, 2}));
    EXPECT_EQ(xz(v), (Vector2{1, 3}));
    xz(v, {7, 9});
    EXPECT_EQ(v, (Vector3{7, 2, 9}));
    xy(v, {0, 0});
    EXPECT_EQ(v, (Vector3{0, 0, 9}));
    Set(v, 4, 5, 6);
    EXPECT_EQ(v, (Vector3{4, 5, 6}));
}

} // namespace
