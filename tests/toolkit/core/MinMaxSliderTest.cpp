/*
 * Pins down how a slider maps progress to a value between min and max, and a value back to a
 * fraction of the limits.
 */
#include "toolkit/core/misc/MinMaxSlider.hpp"

#include <gtest/gtest.h>

namespace {

using Brambleton::Tools::MinMaxSlider;

TEST(MinMaxSliderTest, EvaluateClampsTheProgressIntoTheChosenRange) {
    const MinMaxSlider slider{.limitMin = -3, .limitMax = 3, .min = 1, .max = 2};
    struct Case {
        float t, expected;
    };
    for (const Case& c : {Case{0, 1}, Case{0.5f, 1.5f}, Case{1, 2}, Case{-4, 1}, Case{9, 2}}) {
        EXPECT_FLOAT_EQ(slider.Evaluate(c.t), c.expected) << c.t;
    }
}

TEST(MinMaxSliderTest, NormalizedValueMeasuresBetweenTheEndsFromEitherSide) {
    // The fraction is taken over the limits, not over min and max: 30 / 150 = 0.2, and reversing
    // gives 1 - 0.2 = 0.8.
    MinMaxSlider slider{.limitMin = 0, .limitMax = 150, .min = 18, .max = 100};
    EXPECT_FLOAT_EQ(slider.NormalizedValue(30), 0.2f);
    slider.reverseSlider = true;
    EXPECT_FLOAT_EQ(slider.NormalizedValue(30), 0.8f);
}

TEST(MinMaxSliderTest, RandomStaysInTheChosenRange) {
    const MinMaxSlider slider{.limitMin = -3, .limitMax = 3, .min = 0.5f, .max = 1.5f};
    for (int draw = 0; draw < 100; ++draw) {
        const float value = slider.Random();
        EXPECT_TRUE(value >= 0.5f && value <= 1.5f) << value;
    }
    // With equal ends there is one possible result.
    EXPECT_EQ((MinMaxSlider{.min = 1, .max = 1}.Random()), 1.0f);
}

} // namespace
