/*
 * Checks two components of the same name, the game's and the toolkit's, against one table of
 * parent widths. Each type gets a freshly loaded scene, and the rows then run in order on the same
 * banner, so each row starts from the size the last one left.
 */
#include "game/motion/UISizer.hpp"
#include "toolkit/motion/UISizer.hpp"

#include "support/MotionScene.hpp"

#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <string>

using Engine::RectTransform;
using Engine::Vector2;

namespace {

class UISizerTest : public MotionTestSupport::MotionScene {};

// The menu's copy and the tool library's one behave alike; the latter keeps the size it took.
TEST_F(UISizerTest, WidensWithAWiderParentKeepingItsProportionsAndReturnsWhenItNarrows) {
    for (const std::string type : {"UISizer", "Tools.UISizer"}) {
        SCOPED_TRACE(type);
        Load(R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
            "children": [{"name": "Frame", "transform": {"type": "RectTransform", "sizeDelta": [300, 100]},
              "children": [{"name": "Banner", "transform": {"type": "RectTransform", "sizeDelta": [200, 50]},
                "components": [{"type": ")" +
             type + R"(", "parentToFit": "Canvas/Frame"}]}]}]})");
        auto* frame = dynamic_cast<RectTransform*>(Find("Canvas/Frame")->transform());
        auto* banner = dynamic_cast<RectTransform*>(Find("Canvas/Frame/Banner")->transform());
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(banner, nullptr);
        // Null for the game's own type, which is a different class, so the _tempSize checks run
        // only for the toolkit's.
        const auto* kept = Get<Brambleton::Tools::UISizer>("Canvas/Frame/Banner");
        const struct {
            float parentWidth;
            Vector2 expected;
        } cases[] = {
            {300, {300, 75}},
            {150, {200, 50}},
            {200, {200, 50}},
            {400, {400, 100}},
        };
        // The banner is 200 by 50, a ratio of 4 to 1, so a parent 300 wide gives 300 by 75. The
        // 150 row comes after that one on purpose: the banner must return to its own 200 by 50,
        // not shrink further or stay wide.
        for (const auto& row : cases) {
            SCOPED_TRACE(row.parentWidth);
            frame->SetSizeDelta({row.parentWidth, 100});
            harness.Step();
            EXPECT_NEAR(banner->sizeDelta().x, row.expected.x, 1e-3f);
            EXPECT_NEAR(banner->sizeDelta().y, row.expected.y, 1e-3f);
            if (kept != nullptr) {
                EXPECT_NEAR(kept->_tempSize.x, row.expected.x, 1e-3f);
                EXPECT_NEAR(kept->_tempSize.y, row.expected.y, 1e-3f);
            }
        }
        // Makes sure the lookup matched exactly the toolkit's type, so the _tempSize checks cannot
        // be skipped unnoticed.
        EXPECT_EQ(kept != nullptr, type == "Tools.UISizer");
    }
}

} // namespace
