#include "game/motion/ActionAfterDelay.hpp"
#include "game/motion/CloseGameobjectAfterDelay.hpp"

#include "MotionScene.hpp"

#include <gtest/gtest.h>

using Brambleton::Nookfinder::ActionAfterDelay;
using Brambleton::Nookfinder::CloseGameobjectAfterDelay;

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
    harness.StepSeconds(0.6f);
    EXPECT_EQ(fired, 1);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(fired, 2);
    harness.StepSeconds(2);
    EXPECT_EQ(fired, 2);
}

TEST_F(ActionAfterDelayTest, CloseDeactivatesItsObjectOnlyOnceTheDelayHasPassed) {
    Load(R"({"name": "Panel"}, {"name": "Closer", "components": [{"type": "CloseGameobjectAfterDelay",
        "GameobjectToClose": "Panel", "DelayBeforeClosing": 1}]})");
    Get<CloseGameobjectAfterDelay>("Closer")->Action();
    harness.StepSeconds(0.8f);
    EXPECT_TRUE(Find("Panel")->activeSelf());
    harness.StepSeconds(0.4f);
    EXPECT_FALSE(Find("Panel")->activeSelf());
}

} // namespace
