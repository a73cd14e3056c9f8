/*
 * Checks both sides of a one-second delay: the panel is still active at 0.8 s and inactive at 1.2
 * s.
 */
#include "game/motion/CloseGameobjectAfterDelay.hpp"

#include "support/MotionScene.hpp"

#include <gtest/gtest.h>

using Brambleton::Nookfinder::CloseGameobjectAfterDelay;

namespace {

class CloseGameobjectAfterDelayTest : public MotionTestSupport::MotionScene {};

TEST_F(CloseGameobjectAfterDelayTest, DeactivatesItsObjectOnlyOnceTheDelayHasPassed) {
    // The component sits on a separate object, so closing the panel does not deactivate the object
    // that runs the delay.
    Load(R"({"name": "Panel"}, {"name": "Closer", "components": [{"type": "CloseGameobjectAfterDelay",
        "GameobjectToClose": "Panel", "DelayBeforeClosing": 1}]})");
    Get<CloseGameobjectAfterDelay>("Closer")->Action();
    harness.StepSeconds(0.8f);
    EXPECT_TRUE(Find("Panel")->activeSelf());
    harness.StepSeconds(0.4f);
    EXPECT_FALSE(Find("Panel")->activeSelf());
}

} // namespace
