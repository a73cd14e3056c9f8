/*
 * Checks when a selector passes its entries on to a controller, and which calls arrive there. The
 * controller is a recorder that keeps each call as text such as "Play:a", so the tests compare
 * lists of strings after stepping the engine by known amounts of time. Immediate, delayed,
 * randomly delayed and chance-based firing are covered, then pausing, aborting, copying and losing
 * the controller or the selector while a delay is pending.
 */
#include "toolkit/interaction/Selector.hpp"

#include "InteractionProbes.hpp"
#include "support/TempContent.hpp"

#include "engine/core/Random.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using Brambleton::Tools::Selector;
using InteractionProbes::RecordingController;
using testing::ElementsAre;
using testing::IsEmpty;
using Conditions = Selector::Conditions;
using PlayType = Selector::PlayType;

namespace {

constexpr float kFrame = 1.f / 60.f;

class SelectorTest : public ::testing::Test {
protected:
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    // Members initialise in declaration order, so the engine is running before this object is
    // created in it.
    RecordingController* target = Engine::GameObject::Create("Target")->AddComponent<RecordingController>();

    Selector Make(Conditions condition, float min, float max, std::vector<std::string> ids) const {
        Selector selector;
        selector.typeCondition = condition;
        selector.min = min;
        selector.max = max;
        selector.controller = target;
        for (std::string& id : ids) {
            selector.selectedValues.push_back({std::move(id), PlayType::Play});
        }
        return selector;
    }
    // Counts only the plays of "a", so recorded pauses and aborts do not disturb the number.
    int Plays() const {
        return static_cast<int>(std::count(target->calls.begin(), target->calls.end(), "Play:a"));
    }
};

TEST_F(SelectorTest, FiringNowDoesEachEntryActionInOrderAndSkipsEmptyIds) {
    Selector selector = Make(Conditions::Default, 0, 0, {});
    selector.selectedValues = {{"a", PlayType::Play},
                               {"", PlayType::Abort},
                               {"b", PlayType::Pause},
                               {"c", PlayType::Resume},
                               {"d", PlayType::Abort}};
    // Set beforehand to show that Fire clears an earlier pause.
    selector.paused = true;
    selector.Fire();
    EXPECT_THAT(target->calls, ElementsAre("Play:a", "Pause:b", "Resume:c", "Abort:d"));
    EXPECT_FALSE(selector.paused);
    EXPECT_FALSE(selector.running);
}

TEST_F(SelectorTest, TimedEntriesRunTogetherAfterTheDelay) {
    Selector selector = Make(Conditions::Timed, 2, 0, {"a", "b"});
    selector.Fire();
    EXPECT_FLOAT_EQ(selector.GetDelay(), 2.f);
    harness.StepSeconds(1.9f);
    EXPECT_THAT(target->calls, IsEmpty());
    // About 0.1 s of the delay is left, some six frames of kFrame, so 20 steps leave ample room.
    ASSERT_TRUE(harness.StepUntil([&] { return !target->calls.empty(); }, 20));
    EXPECT_THAT(target->calls, ElementsAre("Play:a", "Play:b"));
    EXPECT_FLOAT_EQ(selector.GetDelay(), 0.f);
    harness.Step(2);
    EXPECT_FALSE(selector.running);
}

TEST_F(SelectorTest, AbortDiscardsPendingDelaysAndForwardsTheAbort) {
    Selector selector = Make(Conditions::Timed, 2, 0, {"a", "b"});
    selector.Fire();
    harness.StepSeconds(1.f);
    selector.Abort();
    // The abort arrives without a step in between, even for entries that have not played yet.
    EXPECT_THAT(target->calls, ElementsAre("Abort:a", "Abort:b"));
    EXPECT_FLOAT_EQ(selector.GetDelay(), 0.f);
    // This reaches 3 s after firing, past the 2 s delay, so a delay that survived the abort would
    // show up as a play.
    harness.StepSeconds(2.f);
    EXPECT_THAT(target->calls, ElementsAre("Abort:a", "Abort:b"));
}

TEST_F(SelectorTest, RangeTimedWaitsADrawnDelayWithinTheBounds) {
    struct Case {
        float min, max;
    };
    // The second range can only give 1, and the third has its bounds reversed, which is why the
    // checks below sort them with std::min and std::max.
    for (const Case test : {Case{0.5f, 1.5f}, Case{1.f, 1.f}, Case{1.5f, 0.5f}}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << test.min << ".." << test.max << " seed " << seed);
            target->calls.clear();
            // A fixed seed makes the drawn delay repeatable, and four seeds sample each range at
            // several points.
            Engine::Random::InitState(seed);
            Selector selector = Make(Conditions::RangeTimed, test.min, test.max, {"a"});
            const float firedAt = Engine::Time::time();
            selector.Fire();
            const float delay = selector.GetDelay();
            EXPECT_GE(delay, std::min(test.min, test.max));
            EXPECT_LE(delay, std::max(test.min, test.max));
            ASSERT_TRUE(harness.StepUntil([&] { return !target->calls.empty(); }, 200));
            // A play can only happen on a frame, so it may come up to one frame after the drawn
            // delay; the extra one percent absorbs rounding.
            EXPECT_NEAR(Engine::Time::time() - firedAt, delay, kFrame * 1.01f);
        }
    }
}

TEST_F(SelectorTest, PercentagePlaysWithTheGivenProbability) {
    struct Case {
        float min;
        int atLeast, atMost;
    };
    constexpr int kFires = 2000;
    // A chance of 0.25 over 2000 fires gives 500 plays on average, with a standard deviation near
    // 19, so 400 to 600 is a wide band. Chances of 0 and 1 must be exact.
    for (const Case test : {Case{0.f, 0, 0}, Case{0.25f, 400, 600}, Case{1.f, kFires, kFires}}) {
        SCOPED_TRACE(test.min);
        target->calls.clear();
        Engine::Random::InitState(7);
        Selector selector = Make(Conditions::Percentage, test.min, 0, {"a"});
        for (int fire = 0; fire < kFires; ++fire) {
            // No step follows, so the plays counted below happened inside Fire itself.
            selector.Fire();
        }
        EXPECT_GE(Plays(), test.atLeast);
        EXPECT_LE(Plays(), test.atMost);
    }
}

TEST_F(SelectorTest, PauseStopsPendingDelaysUntilResume) {
    Selector selector = Make(Conditions::Timed, 1, 0, {"a"});
    selector.Fire();
    harness.StepSeconds(0.5f);
    selector.Pause();
    // Four times the 0.5 s still to wait, yet only the forwarded pause is recorded.
    harness.StepSeconds(2.f);
    EXPECT_THAT(target->calls, ElementsAre("Pause:a"));
    selector.Resume();
    // Paused time does not count: 0.5 + 0.4 is 0.9 s of the 1 s delay, and the next 0.15 s takes
    // it to 1.05.
    harness.StepSeconds(0.4f);
    EXPECT_EQ(Plays(), 0);
    harness.StepSeconds(0.15f);
    EXPECT_EQ(Plays(), 1);
}

TEST_F(SelectorTest, FiringAgainResumesPausedDelays) {
    Selector selector = Make(Conditions::Timed, 1, 0, {"a"});
    selector.Fire();
    harness.StepSeconds(0.5f);
    selector.Pause();
    harness.StepSeconds(1.f);
    // The first delay goes on with 0.5 s left and a second one of 1 s starts beside it. The first
    // ends within the next 0.55 s, the second before 1.05 s.
    selector.Fire();
    harness.StepSeconds(0.55f);
    EXPECT_EQ(Plays(), 1);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(Plays(), 2);
}

TEST_F(SelectorTest, LifetimeIsEndlessWhenAnEntryIsElseTheLongest) {
    struct Case {
        std::unordered_map<std::string, float> lifetimes;
        float expected;
    };
    // A lifetime of -1 means endless and wins over the longer-looking 3; with no lifetimes set the
    // result is 0.
    const Case cases[] = {{{{"a", 2.f}, {"b", 3.f}}, 3.f}, {{{"a", -1.f}, {"b", 3.f}}, -1.f}, {{}, 0.f}};
    for (const Case& test : cases) {
        target->lifetimes = test.lifetimes;
        EXPECT_FLOAT_EQ(Make(Conditions::Default, 0, 0, {"a", "b"}).GetLifetime(), test.expected);
    }
    EXPECT_FLOAT_EQ(Selector{}.GetLifetime(), 0.f);
}

TEST_F(SelectorTest, AMissingOrDestroyedControllerDoesNothing) {
    Selector orphan;
    orphan.selectedValues = {{"a", PlayType::Play}};
    // With no controller set, both calls only have to return without failing.
    orphan.Fire();
    orphan.Abort();

    Selector selector = Make(Conditions::Timed, 1, 0, {"a"});
    selector.Fire();
    // The controller goes while a delay is pending; stepping past the due time must neither fail
    // nor leave the selector running.
    Engine::DestroyImmediate(target->gameObject());
    harness.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(selector.GetLifetime(), 0.f);
    EXPECT_FALSE(selector.running);
}

TEST_F(SelectorTest, PendingDelaysStayWithTheirSelector) {
    auto selector = std::make_unique<Selector>(Make(Conditions::Timed, 1, 0, {"a"}));
    selector->Fire();
    // A copy takes the settings but not the pending delay, so it is not running and cannot play a
    // second time.
    const Selector copy = *selector;
    EXPECT_TRUE(copy.delayed.empty());
    EXPECT_FALSE(copy.running);
    // Destroying the selector 1 s before its delay is due must cancel the play, which the steps
    // below would otherwise reveal.
    selector.reset();
    harness.StepSeconds(1.5f);
    EXPECT_THAT(target->calls, IsEmpty());
}

} // namespace
