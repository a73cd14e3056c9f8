/*
 * Checks the shared, static generator behind Random through its results. Each test seeds it first,
 * so a run repeats exactly and does not depend on which tests ran before. The tests cover replay
 * from a seed, integer ranges without their upper end, and float ranges that may include both
 * ends.
 */
#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

using Engine::Random;

std::vector<float> Draws(std::uint64_t seed) {
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 32; ++i) {
        draws.push_back(Random::value());
    }
    return draws;
}

TEST(RandomTest, SeedReplaysTheSameSequence) {
    const std::vector<float> first = Draws(42);
    // Still 42 after 32 draws: Seed gives back what InitState received, not the state that moves
    // on with each draw.
    EXPECT_EQ(Random::Seed(), 42U);
    EXPECT_EQ(Draws(42), first);
    EXPECT_NE(Draws(43), first);
}

TEST(RandomTest, IntRangeStaysWithinBoundsAndReachesBothEnds) {
    // The upper bound is left out, so {-3, 3} ends at 2. When max is not above min the result is
    // min, as {5, 3} gives 5.
    const struct {
        int min;
        int max;
        int lowest;
        int highest;
    } cases[] = {
        {0, 1, 0, 0},   {5, 5, 5, 5}, {5, 3, 5, 5},
        {-3, 3, -3, 2}, {0, 4, 0, 3}, {INT_MAX - 2, INT_MAX, INT_MAX - 2, INT_MAX - 1},
    };
    Random::InitState(7);
    for (const auto& range : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << range.min << ", " << range.max << ")");
        int lowest = INT_MAX;
        int highest = INT_MIN;
        for (int i = 0; i < 1000; ++i) {
            const int drawn = Random::Range(range.min, range.max);
            lowest = std::min(lowest, drawn);
            highest = std::max(highest, drawn);
        }
        EXPECT_EQ(lowest, range.lowest);
        EXPECT_EQ(highest, range.highest);
    }
}

// The span from INT_MIN to INT_MAX is 4294967295, which an int cannot hold, so a plain max - min
// would overflow.
TEST(RandomTest, FullIntRangeIsUsable) {
    Random::InitState(3);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 100; ++i) {
        const int drawn = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(drawn, INT_MAX);
        negative = negative || drawn < 0;
        positive = positive || drawn > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeStaysWithinInclusiveBounds) {
    Random::InitState(11);
    EXPECT_EQ(Random::Range(2.5F, 2.5F), 2.5F);
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::value();
        EXPECT_GE(value, 0.0F);
        EXPECT_LE(value, 1.0F);
        const float forward = Random::Range(-3.0F, 3.0F);
        EXPECT_GE(forward, -3.0F);
        EXPECT_LE(forward, 3.0F);
        // Unlike the integer form, reversed float bounds still span the values between them.
        const float reversed = Random::Range(1.0F, 0.5F);
        EXPECT_GE(reversed, 0.5F);
        EXPECT_LE(reversed, 1.0F);
    }
}

} // namespace
