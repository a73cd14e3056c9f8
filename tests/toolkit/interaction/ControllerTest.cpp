/*
 * Checks how a controller picks entries to play, groups the started players by id, and pauses,
 * aborts, releases and reuses them. Each test defines entries on a fresh ProbeController, plays
 * some of them, and advances the harness where release matters. Results are read from the journal
 * that entries and players share and from the groups GetPlayers returns. Tests that never step the
 * harness still find their players live.
 */
#include "toolkit/interaction/Controller.hpp"

#include "InteractionProbes.hpp"
#include "support/TempContent.hpp"

#include "engine/core/Random.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using InteractionProbes::ProbeController;
using InteractionProbes::ProbePlayer;
using Mode = Brambleton::Tools::Controller<>::Mode;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ControllerTest : public ::testing::Test {
protected:
    // Declaration order matters: the harness is built on the content root, and the controller is
    // created once the harness exists. Destruction runs the other way, so the content outlives the
    // harness.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    ProbeController* controller = Engine::GameObject::Create("Probe")->AddComponent<ProbeController>();

    // Cuts the five characters of "play:", so "play:b" becomes "b"; pause and release lines drop
    // out.
    std::vector<std::string> Plays() const {
        std::vector<std::string> plays;
        for (const std::string& line : controller->journal) {
            if (line.starts_with("play:")) {
                plays.push_back(line.substr(5));
            }
        }
        return plays;
    }
};

// positionPlay starts at 0 and Loop advances before it plays, so the positions run 1, 2, 0, 1. The
// third play wraps, and the last one leaves 1 stored.
TEST_F(ControllerTest, LoopStartsAfterTheCurrentPositionAndWraps) {
    controller->Define({"a", "b", "c"});
    controller->playMode = Mode::Loop;
    for (int play = 0; play < 4; ++play) {
        controller->Play();
    }
    EXPECT_THAT(Plays(), ElementsAre("b", "c", "a", "b"));
    EXPECT_EQ(controller->positionPlay, 1);
}

TEST_F(ControllerTest, AllPlaysEveryEntryAndGroupsEachUnderItsOwnId) {
    controller->Define({"a", "b", "c"});
    controller->playMode = Mode::All;
    controller->Play();
    EXPECT_THAT(Plays(), ElementsAre("a", "b", "c"));
    for (const char* id : {"a", "b", "c"}) {
        const auto group = controller->GetPlayers(id);
        ASSERT_TRUE(group.has_value()) << id;
        ASSERT_EQ(group->size(), 1u) << id;
        EXPECT_EQ(group->front()->controllerId, id);
    }
}

// Only the index used for playing is clamped: 7 plays index 2 and -3 plays index 0, while the
// field keeps 7 and -3.
TEST_F(ControllerTest, PositionPlaysTheClampedPositionWithoutStoringIt) {
    struct Case {
        int position;
        const char* played;
    };
    controller->Define({"a", "b", "c"});
    controller->playMode = Mode::Position;
    for (const Case test : {Case{1, "b"}, Case{7, "c"}, Case{-3, "a"}}) {
        controller->journal.clear();
        controller->positionPlay = test.position;
        controller->Play();
        EXPECT_THAT(Plays(), ElementsAre(test.played));
        EXPECT_EQ(controller->positionPlay, test.position);
    }
}

// playMode is left alone, so this also pins random as the default mode. The seed makes the draws
// repeatable; with even odds, 60 draws miss one of three entries less than once in a billion runs.
TEST_F(ControllerTest, RandomDrawsAnyEntryAndLeavesThePosition) {
    controller->Define({"a", "b", "c"});
    Engine::Random::InitState(3);
    for (int play = 0; play < 60; ++play) {
        controller->Play();
    }
    const std::vector<std::string> plays = Plays();
    EXPECT_EQ(plays.size(), 60u);
    EXPECT_EQ(std::set<std::string>(plays.begin(), plays.end()), (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(controller->positionPlay, 0);
}

TEST_F(ControllerTest, PlayByIdPlaysEveryEntryOfThatId) {
    controller->Define({"a", "b", "a"});
    controller->Play("a");
    // An unknown id is not an error: it adds no play and no journal line.
    controller->Play("nothing");
    EXPECT_THAT(Plays(), ElementsAre("a", "a"));
    EXPECT_EQ(controller->Live("a"), 2u);
}

// An entry whose Play returns false leaves no group behind, so GetPlayers answers with no value
// rather than an empty group.
TEST_F(ControllerTest, AnEntryThatStartsNothingGroupsNothing) {
    controller->Define({"a"});
    controller->resources[0].startsNothing = true;
    controller->Play(0);
    EXPECT_FALSE(controller->GetPlayers("a").has_value());
    controller->Play(5);
    EXPECT_FALSE(controller->GetPlayers("a").has_value());
}

TEST_F(ControllerTest, PlayersAreReleasedWhenTheirTimeIsUpContainerHandlersFirst) {
    controller->Define({"short"}, 0.5f);
    controller->Define({"long"}, 2.f);
    controller->playMode = Mode::All;
    controller->Play();
    EXPECT_FLOAT_EQ(controller->GetLifetime("long"), 2.f);
    harness.StepSeconds(1.f);
    EXPECT_EQ(controller->Live("short"), 0u);
    EXPECT_EQ(controller->Live("long"), 1u);
    EXPECT_TRUE(controller->resources[0].stillGroupedOnRelease);
    // The total of 2.1 seconds passes the 2 seconds of "long" with a margin, so rounding in the
    // summed frame times cannot decide the result.
    harness.StepSeconds(1.1f);
    EXPECT_EQ(controller->Live("long"), 0u);
    EXPECT_THAT(controller->journal, ElementsAre("play:short", "play:long", "releasing:short",
                                                 "released:short", "releasing:long", "released:long"));
}

// A group with no players answers 0, otherwise the longest player counts, except that -1 wins over
// the 3 seconds already running.
TEST_F(ControllerTest, LifetimeOfAGroupIsEndlessWhenOnePlayerIs) {
    controller->Define({"a"}, 3.f);
    controller->Define({"a"}, -1.f);
    EXPECT_FLOAT_EQ(controller->GetLifetime("a"), 0.f);
    controller->Play(0);
    EXPECT_FLOAT_EQ(controller->GetLifetime("a"), 3.f);
    controller->Play(1);
    EXPECT_FLOAT_EQ(controller->GetLifetime("a"), -1.f);
}

TEST_F(ControllerTest, PauseResumeAndAbortReachEveryLivePlayerOfTheGroup) {
    controller->Define({"a", "b"}, -1.f);
    controller->playMode = Mode::All;
    controller->Play();
    // Gives "a" a second live player, so the group holds two and "b" one. Resume without an id
    // then reaches all three, including "b", which was never paused.
    controller->Play(0);
    controller->journal.clear();
    controller->Pause("a");
    controller->Resume();
    EXPECT_THAT(controller->journal,
                ElementsAre("pausing:a", "pausing:a", "resuming:a", "resuming:a", "resuming:b"));
    controller->Abort("a");
    // The counts are read after a step because Abort is followed by release on the next update.
    harness.Step();
    EXPECT_EQ(controller->Live("a"), 0u);
    EXPECT_EQ(controller->Live("b"), 1u);
}

TEST_F(ControllerTest, ReleasedPlayersArePlayedAgain) {
    controller->Define({"a"}, 0.1f);
    controller->Play(0);
    // Keeping this pointer past the release relies on the controller reusing the player object
    // instead of freeing it.
    const ProbePlayer* first = controller->GetPlayers("a")->front();
    harness.StepSeconds(0.2f);
    controller->Play(0);
    EXPECT_EQ(controller->GetPlayers("a")->front(), first);
    EXPECT_FALSE(first->IsAborted());
    // Two handlers, the container's and the controller's. A count of four would mean those of the
    // first play survived and would run again.
    EXPECT_EQ(first->onRelease.size(), 2u);
}

TEST_F(ControllerTest, DestroyingTheControllerReleasesItsPlayersAtOnce) {
    std::vector<std::string> journal;
    controller->Define({"a"}, -1.f);
    // The controller's own journal dies with it, so the entry is redirected to a local one before
    // Play hands that pointer to the player.
    controller->resources[0].journal = &journal;
    controller->Play(0);
    Engine::DestroyImmediate(controller->gameObject());
    EXPECT_THAT(journal, ElementsAre("play:a", "releasing:a", "released:a"));
    // The player's step went with it: stepping touches nothing freed.
    harness.Step(3);
}

} // namespace
