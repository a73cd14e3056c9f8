// Act buttons of the menu, pressed through the event system: which act a button is, what a launch hands
// to the act, and the presses that must launch nothing.

#include "MenuScene.hpp"

#include "game/menu/ButtonActScript.hpp"

#include "engine/animation/Animator.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace MenuTest {
namespace {

using Brambleton::Nookfinder::ButtonActScript;

// Taps act buttons of a booted menu and checks the outcome in SaveManager's static fields, in the
// clips playing and in the button's animator state. The tests write a save before Boot, because
// the buttons' statuses are expected to match it, and only then tap. A press that should launch is
// confirmed with isLoading and ActLoads; one that should not is confirmed by silence, an unchanged
// state or the menu scene still being active. Waits between taps matter, as they let earlier clips
// end and press locks run out.
class ButtonActScriptTest : public MenuScene {
protected:
    bool Shows(int story, int act, const char* state) const {
        return ActButton(story, act)
            ->GetComponent<Engine::Animator>()
            ->GetCurrentAnimatorStateInfo(0)
            .IsName(state);
    }
    bool ShowsPressed(int story, int act) const { return Shows(story, act, "BT_ACT_Pressed"); }
};

TEST_F(ButtonActScriptTest, EachButtonReadsItsStoryAndActFromTheLayoutAndItsStatus) {
    // The rows differ from one another and from their own transpose, so a button that mixed up
    // story and act would show a wrong status.
    WriteSave({{W, A, L}, {A, L, L}, {W, W, W}});
    Boot();
    const Statuses expected[] = {{W, A, L}, {A, L, L}, {W, W, W}};
    for (int story = 0; story < 3; ++story) {
        for (int act = 0; act < 3; ++act) {
            const auto* button = ActButton(story, act)->GetComponent<ButtonActScript>();
            EXPECT_EQ(button->storyIndex, story);
            EXPECT_EQ(button->actIndex, act);
            EXPECT_EQ(button->actStatus, expected[story][static_cast<std::size_t>(act)]);
            EXPECT_EQ(button->menuManager.get(), Menu());
        }
    }
}

TEST_F(ButtonActScriptTest, AnOpenActHandsItsPlaceToTheActAndLaunchesIt) {
    struct Case {
        SaveManager::ActStatus status;
        const char* clip;
    };
    // Both statuses must launch in the same way; only the second clip differs.
    for (const Case& test : {Case{A, "Available"}, Case{W, "Win"}}) {
        SCOPED_TRACE(test.clip);
        WriteSave({{A, L, L}, {W, W, test.status}});
        Boot();
        // Planted values that the launch must replace: 0 becomes INT_MAX and the string becomes
        // empty. Without them, leftovers of an earlier state could pass the checks.
        SaveManager::lastActWin = 0;
        SaveManager::animationString = "left over";
        Engine::Transform* content = Content()->transform();
        // Moves only y, the coordinate that the launch is expected to store as
        // lastYAnchoredPosition.
        content->SetLocalPosition({content->localPosition().x, -40, 0});

        TapAct(1, 2);
        EXPECT_EQ(SaveManager::focusedOnStory, 1);
        EXPECT_EQ(SaveManager::focusedOnAct, 2);
        EXPECT_EQ(SaveManager::lastYAnchoredPosition, -40);
        EXPECT_EQ(SaveManager::lastActWin, INT_MAX);
        EXPECT_TRUE(SaveManager::wasInGame);
        EXPECT_EQ(SaveManager::animationString, "");
        EXPECT_THAT(PlayingClips(), testing::UnorderedElementsAre("Click", test.clip));
        EXPECT_TRUE(ShowsPressed(1, 2));
        EXPECT_TRUE(Menu()->isLoading);
        EXPECT_TRUE(ActLoads());
    }
}

TEST_F(ButtonActScriptTest, PressesWhileAnActIsLoadingDoNothing) {
    WriteSave({{A, L, L}, {A, L, L}});
    Boot();
    TapAct(0, 0);
    ASSERT_TRUE(Menu()->isLoading);
    // Lets the clips of the first tap end; otherwise the empty lists below would say nothing about
    // the second tap.
    harness->StepSeconds(0.5f);
    ASSERT_TRUE(PlayingClips().empty());

    TapAct(1, 0); // another open act
    EXPECT_TRUE(PlayingClips().empty());
    EXPECT_FALSE(ShowsPressed(1, 0));
    harness->StepSeconds(0.5f);
    TapAct(0, 0); // the same act again, its own 1.2 s lock over
    EXPECT_TRUE(PlayingClips().empty());

    // The launch still under way is the first one: the ignored taps changed neither index.
    ASSERT_TRUE(ActLoads());
    EXPECT_EQ(SaveManager::focusedOnStory, 0);
    EXPECT_EQ(SaveManager::focusedOnAct, 0);
}

TEST_F(ButtonActScriptTest, ALockedActPlaysTheLockedReactionAtMostOncePerMomentAndLaunchesNothing) {
    WriteSave({{A, L, L}});
    Boot();
    TapAct(0, 1);
    EXPECT_EQ(PlayingClips(), (std::vector<std::string>{"Locked"}));
    EXPECT_TRUE(ShowsPressed(0, 1));
    EXPECT_FALSE(Menu()->isLoading);

    harness->StepSeconds(0.6f);
    ASSERT_TRUE(PlayingClips().empty());
    TapAct(0, 1); // within 1.2 s of the first press
    EXPECT_TRUE(PlayingClips().empty());
    // This also shows that an ignored press does not restart the lock: the third press comes about
    // 0.6 s after the ignored one, yet it sounds.
    harness->StepSeconds(0.6f);
    TapAct(0, 1);
    EXPECT_EQ(PlayingClips(), (std::vector<std::string>{"Locked"}));

    // Leaves time for a delayed launch to show itself before the scene is checked.
    harness->StepSeconds(3);
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_FALSE(SaveManager::wasInGame);
    EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Error), 0u);
}

// A locked act tells the child where to begin: the first open act of its story bounces, the won ones and
// the other stories' stay still.
TEST_F(ButtonActScriptTest, ALockedActNudgesTheFirstOpenActOfItsStory) {
    WriteSave({{W, A, L}, {A, L, L}});
    Boot();
    TapAct(0, 2);
    EXPECT_TRUE(Shows(0, 1, ButtonActScript::NudgedState));
    EXPECT_FALSE(Shows(0, 0, ButtonActScript::NudgedState)) << "a won act is no place to begin";
    EXPECT_FALSE(Shows(1, 0, ButtonActScript::NudgedState)) << "another story's act";
    EXPECT_FALSE(Menu()->isLoading);
}

} // namespace
} // namespace MenuTest
