#include "game/motion/UISizer.hpp"

#include "MotionScene.hpp"

#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

using Engine::RectTransform;
using Engine::Vector2;

namespace {

class UISizerTest : public MotionTestSupport::MotionScene {};

TEST_F(UISizerTest, WidensWithAWiderParentKeepingItsProportionsAndReturnsWhenItNarrows) {
    Load(R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
        "children": [{"name": "Frame", "transform": {"type": "RectTransform", "sizeDelta": [300, 100]},
          "children": [{"name": "Banner", "transform": {"type": "RectTransform", "sizeDelta": [200, 50]},
            "components": [{"type": "UISizer", "parentToFit": "Canvas/Frame"}]}]}]})");
    auto* frame = dynamic_cast<RectTransform*>(Find("Canvas/Frame")->transform());
    auto* banner = dynamic_cast<RectTransform*>(Find("Canvas/Frame/Banner")->transform());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(banner, nullptr);
    const struct {
        float parentWidth;
        Vector2 expected;
    } cases[] = {
        {300, {300, 75}},
        {150, {200, 50}},
        {200, {200, 50}},
        {400, {400, 100}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.parentWidth);
        frame->SetSizeDelta({row.parentWidth, 100});
        harness.Step();
        EXPECT_NEAR(banner->sizeDelta().x, row.expected.x, 1e-3f);
        EXPECT_NEAR(banner->sizeDelta().y, row.expected.y, 1e-3f);
    }
}

} // namespace
