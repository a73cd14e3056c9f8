/*
 * Checks when an eye starts and stops following, and how far its pupil leans. Eye builds the scene
 * text for a trigger, a target distance and the choice of target or finger; the tests load it,
 * step the engine and read the result through Following and Pupil. The component's reach, limit
 * and hold time are not set in the scene, so the expected numbers rest on its defaults.
 */
#include "game/motion/FollowTarget.hpp"

#include "support/MotionScene.hpp"

#include "toolkit/input/TouchEventManager.hpp"

#include <gtest/gtest.h>

#include <string>

using Brambleton::Nookfinder::FollowTarget;
using Engine::Vector3;

namespace {

// An eye at the origin whose pupil sits 0.1 to its right, with a lid shown and a closed eye hidden while
// it follows, and a target `targetX` along x.
std::string Eye(const std::string& trigger, bool withTarget, float targetX = 1) {
    // The Target object is there in both cases; without withTarget the component simply has no
    // reference to it. Closed starts active and Lid inactive, so following has to swap them.
    return R"({"name": "Target", "transform": {"position": [)" + std::to_string(targetX) + R"(, 0, 0]}},
        {"name": "Lid", "active": false}, {"name": "Closed"},
        {"name": "Eye", "components": [{"type": "FollowTarget", "triggerCondition": ")" +
           trigger + R"(", )" + (withTarget ? R"("target": "Target", )" : "") +
           R"("toShow": ["Lid"], "toHide": ["Closed"], "toFollow_Show": ["Eye/Pupil"]}],
         "children": [{"name": "Pupil", "transform": {"position": [0.1, 0, 0]}}]})";
}

class FollowTargetTest : public MotionTestSupport::MotionScene {
protected:
    // True only when the state and all three objects agree. False can therefore mean a partial
    // switch, which is why some tests also check the lid by itself.
    bool Following() {
        return Get<FollowTarget>("Eye")->internalState == FollowTarget::State::Active &&
               Find("Lid")->activeSelf() && !Find("Closed")->activeSelf() && Find("Eye/Pupil")->activeSelf();
    }
    Vector3 Pupil() { return Find("Eye/Pupil")->transform()->position(); }
};

TEST_F(FollowTargetTest, APupilLeansAtMostLimitTowardTheTargetPlusItsRecordedOffset) {
    Load(Eye("Continuous", true));
    harness.Step(2);
    ASSERT_TRUE(Following());
    // The pupil rests at 0.1 and leans by the limit of 0.15 toward the target at x = 1, giving
    // 0.25.
    EXPECT_NEAR(Pupil().x, 0.25f, 1e-4f);
    EXPECT_NEAR(Pupil().y, 0, 1e-4f);
    EXPECT_NEAR(Pupil().z, 0, 1e-4f);

    auto* follow = Get<FollowTarget>("Eye");
    // Disabling must undo the whole switch: the state and its timer are reset, and the lid and
    // closed eye change back.
    follow->SetEnabled(false);
    EXPECT_EQ(follow->internalState, FollowTarget::State::Inactive);
    EXPECT_EQ(follow->activeFor, 0);
    EXPECT_FALSE(Find("Lid")->activeSelf());
    EXPECT_TRUE(Find("Closed")->activeSelf());
}

TEST_F(FollowTargetTest, ATargetOutOfReachNeverActivates) {
    Load(Eye("Continuous", true, 3));
    harness.Step(5);
    EXPECT_FALSE(Following());
    EXPECT_FALSE(Find("Lid")->activeSelf());
}

// Both rows start with the target at 1, in reach. Without a signal nothing happens in five frames,
// so being near is not enough in this mode.
TEST_F(FollowTargetTest, BySignalOnlyASignalWithTheTargetInReachActivatesOrRenews) {
    const struct {
        const char* name;
        float targetXAtRenewal;
        bool followingAfterwards;
    } cases[] = {
        {"renewed in reach", 1.5f, true},
        {"signal out of reach", 2.5f, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Load(Eye("Signal", true));
        harness.Step(5);
        ASSERT_FALSE(Following());
        auto* follow = Get<FollowTarget>("Eye");
        follow->SignalSend();
        harness.Step();
        ASSERT_TRUE(Following());
        harness.StepSeconds(1.5f);
        Find("Target")->transform()->SetPosition({row.targetXAtRenewal, 0, 0});
        follow->SignalSend();
        // By now about 2.5 s have passed since the first signal, longer than it lasts alone. Only
        // a second signal that counted, with the target at 1.5 and not at 2.5, keeps the eye
        // following.
        harness.StepSeconds(1);
        EXPECT_EQ(Following(), row.followingAfterwards);
    }
}

TEST_F(FollowTargetTest, WithoutATargetAFingerInReachActivatesAndLeadsThePupil) {
    const struct {
        const char* name;
        float x;
        float y;
        bool following;
    } cases[] = {
        {"in reach", -1.5f, 1, true},
        {"out of reach", 2.5f, 1, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Load(Eye("Continuous", false));
        ASSERT_NE(Brambleton::Tools::TouchEventManager::Instance(), nullptr);
        harness.Step();
        harness.TouchDown(0, Pixel(row.x, row.y));
        harness.Step(3);
        EXPECT_EQ(Following(), row.following);
        if (row.following) {
            // Subtracting the rest position leaves the lean alone: 0.15 long, and pointing left
            // and up toward the finger at (-1.5, 1).
            const Vector3 lean = Pupil() - Vector3{0.1f, 0, 0};
            EXPECT_NEAR(lean.magnitude(), 0.15f, 1e-3f);
            EXPECT_LT(lean.x, 0);
            EXPECT_GT(lean.y, 0);
        }
        // Lifts the finger so that the next row starts with no touch held.
        harness.TouchUp(0, Pixel(row.x, row.y));
        harness.Step();
    }
}

} // namespace
