// The menu's reading of the progress: the state each story shows, the unlock animation and rating request
// after a victory, the scroll position, and the deletion of the progress.

#include "MenuScene.hpp"

#include "game/progress/SaveFileFormat.hpp"

#include "toolkit/core/platform/PlatformIdentifier.hpp"
#include "toolkit/popup/ParentalCheckManager.hpp"
#include "toolkit/popup/PopUpExit.hpp"
#include "toolkit/popup/RateMeBase.hpp"
#include "toolkit/popup/RateMe_Linker.hpp"

#include "engine/data/Instantiate.hpp"
#include "engine/platform/Application.hpp"
#include "engine/runtime/Runtime.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/platform/UtcClock.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace MenuTest {
namespace {

// Boots the menu from a written save, sends it through an act and back, and checks what each story
// shows and when. No act is played: after TapAct and ActLoads, WinTheAct puts a victory's results
// into SaveManager's static fields, and ReturnToMenu brings up a menu that reads them. That order
// must hold, since the tap sets the focused story that WinTheAct changes. The Journal of a story
// records what was shown with its times, and delays are compared within one or two steps of kStep.
// Further tests cover the parental gate, the scroll position, the back key and a message sent by
// name.
constexpr float kStep = 1.0f / 16;
constexpr float kStoryAnimationDelay = 1; // delay_StoryAnimation of the fixture menu

// Adds the act's side of a round trip, a recorder for rating requests, and readers that go to the
// save file on disk, so tests can tell what was written from what is only in memory.
class MenuManagerTest : public MenuScene {
protected:
    // What the victory of the act launched from the menu leaves behind (the act scene's own work): the
    // story's new statuses, the lowest act newly won when one was, the unlock animation, and the file
    // written when something new was won.
    void WinTheAct(const Statuses& statuses, std::optional<int> lowestNewWin, const std::string& animation) {
        // Relies on focusedOnStory as set by the tap, so an act must have been launched first.
        SaveManager::SaveData->stories[static_cast<std::size_t>(SaveManager::focusedOnStory)].actStatuses =
            statuses;
        // Without a new win, lastActWin keeps what the launch left there.
        if (lowestNewWin) {
            SaveManager::lastActWin = *lowestNewWin;
        }
        SaveManager::animationString = animation;
        // An empty animation stands for a replay that won nothing new; then only the memory
        // changes and the file stays as it was.
        if (!animation.empty()) {
            SaveManager::SaveOnFile();
        }
    }

    // The recorder is made before the act is launched but asked only after the return, so it has
    // to survive the scene changes in between.
    RecordingRateMe* AddRateMe() {
        Engine::GameObject* holder = Engine::GameObject::Create("RateMe");
        Engine::SceneManager::Current().DontDestroyOnLoad(holder);
        return holder->AddComponent<RecordingRateMe>();
    }

    // Raw bytes, for checking that the file was not touched at all; SavedFile is the one to use
    // for its contents.
    std::vector<std::uint8_t> SavedBytes() const {
        Engine::Result<std::vector<std::uint8_t>> bytes = Engine::ReadAllBytes(SaveManager::SavePath());
        return bytes ? *bytes : std::vector<std::uint8_t>();
    }

    // A file that cannot be read or decoded is reported as a failure, and default data is returned
    // so that the caller can go on to its own checks.
    Brambleton::Nookfinder::SaveFileData SavedFile() const {
        Engine::Result<std::vector<std::uint8_t>> bytes = Engine::ReadAllBytes(SaveManager::SavePath());
        EXPECT_TRUE(bytes);
        Engine::Result<Brambleton::Nookfinder::SaveFileData> read =
            Brambleton::Nookfinder::DecodeSaveFile(bytes ? *bytes : std::vector<std::uint8_t>());
        EXPECT_TRUE(read) << read.error();
        return read ? *read : Brambleton::Nookfinder::SaveFileData();
    }
};

TEST_F(MenuManagerTest, EachStoryShowsTheNumberOfItsHighestWonAct) {
    struct Case {
        Statuses statuses;
        const char* shown;
    };
    // The number follows the highest position won, not the count: {A, A, W} shows "3" with a
    // single win. {A, L, L} shows "0", while {A, A, A}, with nothing locked, has a state of its
    // own, "open".
    const Case cases[] = {{{A, L, L}, "0"}, {{W, A, L}, "1"}, {{W, W, A}, "2"},   {{W, W, W}, "3"},
                          {{W, A, W}, "3"}, {{A, A, W}, "3"}, {{A, A, A}, "open"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "shows " << test.shown);
        // The tested statuses on the middle story, between two fresh ones.
        WriteSave({{A, L, L}, test.statuses, {A, L, L}});
        Boot();
        EXPECT_EQ(Journal(0).shown, Shown({"0"}));
        EXPECT_EQ(Journal(1).shown, Shown({test.shown}));
        EXPECT_EQ(Journal(2).shown, Shown({"0"}));
        // Three seconds is well past the one-second delay, so an unlock animation scheduled by
        // mistake would have been recorded by now.
        harness->StepSeconds(3);
        EXPECT_EQ(Journal(1).shown.size(), 1u) << "no unlock animation on the first menu";
        EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Error), 0u);
    }
}

TEST_F(MenuManagerTest, BackFromAnActTheStoryShowsItsStateBeforeTheNewWinsThenUnlocks) {
    struct Case {
        const char* name;
        int story;
        Statuses before;
        int act; // launched from the menu
        Statuses after;
        std::optional<int> lowestNewWin;
        std::string animation;
        const char* shownFirst;
        bool unlocks;
        bool rates;
    };
    // The rating request depends on the launched act and its new win, not on the story being
    // complete. Playing a whole story from act 1 has lowestNewWin 0 and asks nothing, while act 3
    // launched itself (index 2, lowestNewWin 2) asks. The last row shows that a missing animation
    // does not hold the request back. In the replay row nothing is new, so neither happens.
    const Case cases[] = {
        {"act 1 of a fresh story, the next act left unfinished",
         1,
         {A, L, L},
         0,
         {W, A, A},
         0,
         "ACT_Transition_1_Available_to_2_Available",
         "0",
         true,
         false},
        {"a whole story played from act 1",
         2,
         {A, L, L},
         0,
         {W, W, W},
         0,
         "ACT_Transition_3_Available_to_3_Win",
         "0",
         true,
         false},
        {"act 3 launched itself",
         0,
         {W, W, A},
         2,
         {W, W, W},
         2,
         "ACT_Transition_3_Available_to_3_Win",
         "2",
         true,
         true},
        {"a replay of act 3 that wins nothing new",
         0,
         {W, W, W},
         2,
         {W, W, W},
         std::nullopt,
         "",
         "3",
         false,
         false},
        {"act 3 won with an animation the menu does not have",
         1,
         {W, W, A},
         2,
         {W, W, W},
         2,
         "ACT_Transition_9_Available_to_3_Win",
         "2",
         false,
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The two other stories stay fresh, so they must show "0" and nothing after it.
        std::vector<Statuses> stories{{A, L, L}, {A, L, L}, {A, L, L}};
        stories[static_cast<std::size_t>(test.story)] = test.before;
        WriteSave(stories);
        Boot();
        RecordingRateMe* rateMe = AddRateMe();
        TapAct(test.story, test.act);
        ASSERT_TRUE(ActLoads());
        WinTheAct(test.after, test.lowestNewWin, test.animation);
        ReturnToMenu();

        // Taken right after the return, as the zero point for both delays measured below.
        const float menuShown = Engine::Time::time();
        for (int story = 0; story < 3; ++story) {
            EXPECT_EQ(Journal(story).shown, Shown({story == test.story ? test.shownFirst : "0"})) << story;
        }
        // Stops one step short of the delay, at 1 - 1/16 = 0.9375 s, where the animation must not
        // have started.
        harness->StepSeconds(kStoryAnimationDelay - kStep);
        EXPECT_EQ(Journal(test.story).shown.size(), 1u) << "nothing before delay_StoryAnimation";
        // Brings the total to 3.9375 s, past both the animation at 1 s and the rating request at 3
        // s.
        harness->StepSeconds(3);
        const MenuStoryJournal& journal = Journal(test.story);
        if (test.unlocks) {
            ASSERT_EQ(journal.shown.size(), 2u);
            EXPECT_EQ(journal.shown[1], test.animation);
            EXPECT_NEAR(journal.times[1] - menuShown, kStoryAnimationDelay, kStep + 1e-4f);
        } else {
            EXPECT_EQ(journal.shown.size(), 1u);
        }
        // Expects the error exactly when an animation was named but cannot play, which is the last
        // row alone. The replay has an empty name and must not log one.
        EXPECT_EQ(harness->logs().Contains(Engine::LogLevel::Error,
                                           "Cannot find animation '" + test.animation + "'"),
                  !test.unlocks && !test.animation.empty());
        ASSERT_EQ(rateMe->requests.size(), test.rates ? 1u : 0u);
        if (test.rates) {
            // Due 1 + 2 = 3 s after the menu shows. The tolerance is two steps here (0.125 s),
            // against one for the animation, plus a little for float rounding.
            EXPECT_NEAR(rateMe->requests[0] - menuShown, kStoryAnimationDelay + 2, 2 * kStep + 1e-4f);
        }
        for (int story = 0; story < 3; ++story) {
            if (story != test.story) {
                EXPECT_EQ(Journal(story).shown.size(), 1u) << "story " << story << " plays nothing more";
            }
        }
    }
}

// The tap clears the save store's animation name; the unlock took it when it was scheduled.
TEST_F(MenuManagerTest, ATapOnAnActDuringTheUnlockDelayKeepsTheUnlockAnimation) {
    WriteSave({{A, L, L}, {A, L, L}, {A, L, L}});
    Boot();
    TapAct(1, 0);
    ASSERT_TRUE(ActLoads());
    WinTheAct({W, A, A}, 0, "ACT_Transition_1_Available_to_2_Available");
    ReturnToMenu();
    // Places the tap at 0.5 s, between the scheduling of the animation and its start.
    harness->StepSeconds(kStoryAnimationDelay / 2);
    TapAct(0, 0);
    // Half a second before the tap and one after it make 1.5 s, so the unlock is due by now even
    // though another act was launched meanwhile.
    harness->StepSeconds(kStoryAnimationDelay);
    // Matches the message without a name, so a lookup with the cleared, empty name would be caught
    // as well.
    EXPECT_FALSE(harness->logs().Contains(Engine::LogLevel::Error, "Cannot find animation"));
    ASSERT_EQ(Journal(1).shown.size(), 2u);
    EXPECT_EQ(Journal(1).shown[1], "ACT_Transition_1_Available_to_2_Available");
}

TEST_F(MenuManagerTest, TheRatingRequestAfterAThirdActAsksNothingWithoutARateMePopUp) {
    WriteSave({{W, W, A}});
    Boot();
    TapAct(0, 2);
    ASSERT_TRUE(ActLoads());
    WinTheAct({W, W, W}, 2, "ACT_Transition_3_Available_to_3_Win");
    ReturnToMenu();
    // Four seconds in all, past the request due at 3 s, so the code that looks for a pop-up has
    // run.
    harness->StepSeconds(kStoryAnimationDelay + 3);
    EXPECT_EQ(Journal(0).shown, Shown({"2", "ACT_Transition_3_Available_to_3_Win"}));
    EXPECT_TRUE(
        Engine::SceneManager::Current().FindObjectsOfType<Brambleton::Tools::RateMeBase>(true).empty())
        << "the lookup brings no rate-me service into being";
    EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(MenuManagerTest, AfterAThirdActTheRatingQuestionShowsOnlyThroughTheGateAndRateNowOpensTheStore) {
    std::vector<std::string> opened;
    // Collects the addresses instead of opening them, so the test can compare exactly what was
    // requested.
    Engine::Application::SetUrlOpener([&opened](const std::string& url) -> Engine::Result<void> {
        opened.push_back(url);
        return {};
    });
    WriteSave({{W, W, A}});
    Boot();
    TapAct(0, 2);
    ASSERT_TRUE(ActLoads());
    WinTheAct({W, W, W}, 2, "ACT_Transition_3_Available_to_3_Win");
    ReturnToMenu();
    // The linker and the pop-up are added after the return and before time moves on, so both exist
    // when the request comes. The link is stored under the current platform, which the lookup
    // needs in order to find it.
    Engine::GameObject* linker = Engine::GameObject::Create("Linker");
    linker->AddComponent<Brambleton::Tools::RateMe_Linker>()->_storeLinks = {
        {Brambleton::Tools::PlatformIdentifier::platform, "https://store.example/nookfinder"}};
    Engine::Result<Engine::Object*> popUp =
        Engine::Runtime::Current().assets().Load("Templates/PopUp/RateMe.json");
    ASSERT_TRUE(popUp) << popUp.error();
    Engine::Instantiate(dynamic_cast<Engine::GameObject&>(**popUp));
    // The request is due at 3 s; 3.5 s leaves half a second for the gate to appear.
    harness->StepSeconds(kStoryAnimationDelay + 2.5f);
    auto* rateMe = Brambleton::Tools::RateMeBase::Instance();
    ASSERT_NE(rateMe, nullptr);
    EXPECT_TRUE(GateShown()) << "the gate asks first";
    EXPECT_FALSE(rateMe->IsDisplayed());
    // Reckoned from the current year, so the answer stays that of a thirty-year-old whenever the
    // test runs.
    TypeYear(Engine::UtcClock::Today().year - 30);
    harness->StepSeconds(1);
    ASSERT_TRUE(rateMe->IsDisplayed());
    Tap(*rateMe->transform()->Find("Panel/Frame/RateNow")->gameObject());
    harness->StepSeconds(1);
    EXPECT_FALSE(rateMe->IsDisplayed());
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/nookfinder"});
    EXPECT_EQ(rateMe->State(), Brambleton::Tools::RateMeBase::WaitPopUp::NEVER);
    Engine::Application::SetUrlOpener(nullptr);
}

TEST_F(MenuManagerTest, TheScrollPositionIsRestoredOnlyAfterAnActWasLaunched) {
    Boot();
    const auto contentY = [this] { return Content()->transform()->localPosition().y; };
    const auto canvasScrolled = [this] {
        return Menu()->canvasAnimator->GetCurrentAnimatorStateInfo(0).IsName("Main_Menu_Canvas_Scrollview");
    };
    // Nothing has been launched yet, so the list must stand at its authored place, without the
    // animator state expected after a return.
    EXPECT_EQ(contentY(), 0);
    EXPECT_FALSE(canvasScrolled()) << "the first menu of a run keeps its authored place";

    // The child scrolled the list down to the last story, then opens its first act.
    Engine::Transform* content = Content()->transform();
    content->SetLocalPosition({content->localPosition().x, 150, 0});
    TapAct(2, 0);
    EXPECT_EQ(SaveManager::lastYAnchoredPosition, 150);
    ASSERT_TRUE(ActLoads());
    ReturnToMenu();
    EXPECT_EQ(contentY(), 150);
    EXPECT_TRUE(canvasScrolled());
}

TEST_F(MenuManagerTest, TheBinAsksTheGateAndOnlyTheRightYearRecreatesTheFileWithEveryActOpen) {
    // Only two stories are written, while the check after the deletion expects five: the new file
    // must be complete, not just an edit of the old one.
    WriteSave({{W, W, A}, {W, A, L}});
    Boot();
    // The reference for the three byte comparisons below: after the gate opens, after a wrong year
    // and after closing it.
    const std::vector<std::uint8_t> before = SavedBytes();
    Engine::GameObject* deleteButton = Engine::SceneManager::Current()
                                           .GetActiveScene()
                                           ->roots()
                                           .front()
                                           ->transform()
                                           ->Find("DeleteSave")
                                           ->gameObject();
    ASSERT_TRUE(deleteButton->activeInHierarchy()) << "the menu can delete the progress: its control shows";

    // A tap, then a child's guess at a year: nothing changes.
    Tap(*deleteButton);
    harness->StepSeconds(0.5f);
    ASSERT_TRUE(GateShown());
    EXPECT_EQ(SavedBytes(), before);
    TypeYear(Engine::UtcClock::Today().year - 5);
    harness->StepSeconds(0.5f);
    EXPECT_TRUE(GateShown()) << "a wrong year leaves the gate asking";
    EXPECT_EQ(SavedBytes(), before);
    Tap(*GateObject("Close"));
    harness->StepSeconds(1);
    EXPECT_FALSE(GateShown());
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_EQ(Journal(1).shown.back(), "1");

    // A grown-up's year erases, and the menu shows it: the list back where it started, a sound.
    Engine::Transform* list = Menu()->ContentTransform.get();
    // The list is moved 400 away from the place it has now, so that its return to start can be
    // seen.
    const float start = list->localPosition().y;
    list->SetLocalPosition({list->localPosition().x, start + 400, 0});
    Tap(*deleteButton);
    harness->StepSeconds(0.5f);
    TypeYear(Engine::UtcClock::Today().year - 40);
    // Short enough to catch the sound of the deletion while it still plays.
    harness->StepSeconds(0.6f);
    EXPECT_FALSE(GateShown());
    EXPECT_FLOAT_EQ(list->localPosition().y, start);
    EXPECT_EQ(SaveManager::lastYAnchoredPosition, start);
    const std::vector<std::string> playing = PlayingClips();
    EXPECT_NE(std::find(playing.begin(), playing.end(), "Win"), playing.end()) << "the erased sound";
    harness->StepSeconds(0.4f);
    // Runs the same checks on the file and on the progress in memory, since either could be reset
    // without the other. The cast brings the live data to the type the file decodes to.
    for (const Brambleton::Nookfinder::SaveFileData& progress :
         {SavedFile(), static_cast<Brambleton::Nookfinder::SaveFileData>(*SaveManager::SaveData)}) {
        ASSERT_EQ(progress.stories.size(), 5u);
        for (const auto& story : progress.stories) {
            EXPECT_EQ(story.actStatuses, (Statuses{A, A, A}));
        }
    }
    // Looks at the last entry, because the journal still holds what each story showed before the
    // deletion.
    for (int story = 0; story < 3; ++story) {
        EXPECT_EQ(Journal(story).shown.back(), "open") << story << ": every act shows open, none locked";
    }
    // Lets the deletion's sound end; the exact clip list below would otherwise contain "Win" too.
    harness->StepSeconds(1.5f);
    TapAct(1, 2); // locked before the reset
    EXPECT_EQ(PlayingClips(), (std::vector<std::string>{"Available", "Click"}));
    EXPECT_EQ(SaveManager::focusedOnStory, 1);
    EXPECT_EQ(SaveManager::focusedOnAct, 2);
    EXPECT_TRUE(ActLoads());
}

TEST_F(MenuManagerTest, TheBackKeyOffersTheExitConfirmationAndASecondPressQuits) {
    WriteSave({});
    Boot();
    harness->PressKey(Engine::KeyCode::Escape);
    // Gives the confirmation time to display, since the second press counts as a yes only while it
    // is shown.
    harness->StepSeconds(0.5f);
    auto* confirmation = Brambleton::Tools::PopUpExit::Instance();
    ASSERT_TRUE(confirmation->IsDisplayed());
    EXPECT_FALSE(harness->runtime().quitRequested());
    harness->PressKey(Engine::KeyCode::Escape);
    EXPECT_TRUE(harness->runtime().quitRequested());
}

TEST_F(MenuManagerTest, UpdateActUnlockAllIsBoundByNameAndWinsEveryLockedAct) {
    WriteSave({{W, A, L}});
    Boot();
    // The method is found through its name as a string, so renaming it would still compile; this
    // assertion is what notices.
    ASSERT_TRUE(Engine::TypeRegistry::SendMessage(*Menu()->gameObject(), "UpdateActUnlockAll", {}));
    // Only the locked act changes: {W, A, L} becomes {W, A, W}, and the act that was open but not
    // won stays so. Story 4 was not in the written save, yet it is changed in the same way.
    EXPECT_EQ(SavedFile().stories[0].actStatuses, (Statuses{W, A, W}));
    EXPECT_EQ(SavedFile().stories[4].actStatuses, (Statuses{A, W, W}));
    for (int story = 0; story < 3; ++story) {
        // {W, A, W} shows "3" when the menu reads it from a save, but after this message every
        // story ends on "11".
        EXPECT_EQ(Journal(story).shown.back(), "11") << story;
    }
}

} // namespace
} // namespace MenuTest
