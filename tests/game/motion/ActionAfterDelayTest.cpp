/*
 * Checks that overlapping calls to Action each keep their own one-second timer instead of
 * restarting or merging.
 */
#include "game/motion/ActionAfterDelay.hpp"

#include "support/MotionScene.hpp"

#include <gtest/gtest.h>

using Brambleton::Nookfinder::ActionAfterDelay;

namespace {

class ActionAfterDelayTest : public MotionTestSupport::MotionScene {};

TEST_F(ActionAfterDelayTest, EachCallFiresTheEventOnceAfterItsOwnDelay) {
    Load(R"({"name": "Timer", "components": [{"type": "ActionAfterDelay", "delay": 1}]})");
    auto* action = Get<ActionAfterDelay>("Timer");
    int fired = 0;
    action->ActionToDoAfterDelay.AddListener([&fired] { ++fired; });
    action->Action();
    harness.StepSeconds(0.5f);
    action->Action();
    // The calls fall at 0 and 0.5 s, so they are due at 1 and 1.5 s. The checks at 1.1 and 1.6 s
    // sit between and after those.
    harness.StepSeconds(0.6f);
    EXPECT_EQ(fired, 1);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(fired, 2);
    harness.StepSeconds(2);
    EXPECT_EQ(fired, 2);
}

} // namespace
