/*
 * Checks that overlapping calls each run to their own end, on the wait fixed at creation, with a
 * listener counting how often the action fires.
 */
#include "toolkit/motion/ActionAfterDelay.hpp"

#include "support/MotionScene.hpp"

#include <gtest/gtest.h>

using Brambleton::Tools::ActionAfterDelay;

namespace {

class ToolsActionAfterDelayTest : public MotionTestSupport::MotionScene {};

TEST_F(ToolsActionAfterDelayTest, EachCallFiresOnceAfterTheDelayTheComponentWasMadeWith) {
    Load(R"({"name": "Timer", "components": [{"type": "Tools.ActionAfterDelay", "delay": 1}]})");
    auto* action = Get<ActionAfterDelay>("Timer");
    ASSERT_NE(action, nullptr);
    int fired = 0;
    action->ActionToDoAfterDelay.AddListener([&fired] { ++fired; });
    action->delay = 5; // too late: the wait was made when the component was
    action->Action();
    harness.StepSeconds(0.5f);
    // Called at 0 and 0.5 seconds, the two waits end at 1 and 1.5; the counts are read at 1.1 and
    // 1.6.
    action->Action();
    harness.StepSeconds(0.6f);
    EXPECT_EQ(fired, 1);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(fired, 2);
    harness.StepSeconds(5);
    EXPECT_EQ(fired, 2);
}

} // namespace
