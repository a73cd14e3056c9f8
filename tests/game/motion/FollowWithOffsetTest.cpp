/*
 * Checks that a follower keeps its x and y offset from a moved target, takes a fixed depth, and
 * does not move at all without a target.
 */
#include "game/motion/FollowWithOffset.hpp"

#include "support/MotionScene.hpp"

#include <gtest/gtest.h>

using Engine::Vector3;

namespace {

class FollowWithOffsetTest : public MotionTestSupport::MotionScene {};

TEST_F(FollowWithOffsetTest, KeepsItsOffsetInXAndYInFrontOfThePictureAndStaysStillWithoutATarget) {
    Load(R"({"name": "Target", "transform": {"position": [1, 2, 0]}},
        {"name": "Pointer", "transform": {"position": [1.5, 3, 4]},
         "components": [{"type": "FollowWithOffset", "target": "Target"}]},
        {"name": "Idle", "transform": {"position": [7, 8, 9]}, "components": [{"type": "FollowWithOffset"}]})");
    // The offset was taken from the loaded positions, (1.5, 3) - (1, 2) = (0.5, 1), so the
    // target's move to (-2, 5) brings the pointer to (-1.5, 6).
    Find("Target")->transform()->SetPosition({-2, 5, 3});
    harness.Step();
    const Vector3 pointer = Find("Pointer")->transform()->position();
    EXPECT_NEAR(pointer.x, -1.5f, 1e-4f);
    EXPECT_NEAR(pointer.y, 6, 1e-4f);
    // The depth is -15 whatever the pointer's own z of 4 or the target's z of 3.
    EXPECT_EQ(pointer.z, -15);
    const Vector3 idle = Find("Idle")->transform()->position();
    EXPECT_EQ(idle, (Vector3{7, 8, 9}));
}

} // namespace
