// What a victory writes: the statuses of the story's acts, the lowest act newly won, the menu's unlock
// animation, and the save file only when something new was won. A won act never goes back below WIN.

#include "ActFixture.hpp"

#include "game/progress/SaveFileFormat.hpp"

#include "engine/io/FileIO.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/timeline/TimelinePlayer.hpp"
#include "toolkit/transition/LoadScene.hpp"

#include <climits>

namespace ActTest {
namespace {

using Brambleton::Nookfinder::ActStatus;
using Brambleton::Nookfinder::SaveManager;
using Statuses = std::array<ActStatus, 3>;
// Single letters keep the table of cases below readable: {W, A, A} is a story with act 1 won and
// the other two acts open.
constexpr ActStatus L = ActStatus::LOCKED;
constexpr ActStatus A = ActStatus::AVAILABLE;
constexpr ActStatus W = ActStatus::WIN;

// A file that cannot be read gives empty bytes instead of a failure.
std::vector<std::uint8_t> FileBytes() {
    auto bytes = Engine::ReadAllBytes(SaveManager::SavePath());
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

class VictoryTest : public ActFixture {};

// Each row sets up one story's statuses and the save manager's static values, launches the victory
// directly, and compares the memory and the file with what is expected. The rows do not build on
// each other: "then act 2" writes its own starting statuses.
TEST_F(VictoryTest, StatusesAnimationAndSaveFollowTheNextSceneAndWhatWasWonBefore) {
    const struct {
        const char* name;
        int story;
        Statuses before;
        // Counts acts from 0, with INT_MAX for no win yet, so a lower act always replaces it.
        // Winning act 2 turns INT_MAX into 1, but leaves a 0 from act 1 as it is.
        int lastActWin;
        // The next scene tells which act was won: "Woods_Act_2" means act 1, and "Main_Menu" means
        // act 3.
        const char* next;
        Statuses after;
        int lastActWinAfter;
        const char* animation;
        bool saved;
    } cases[] = {
        {"act 1 of a fresh story",
         0,
         {A, L, L},
         INT_MAX,
         "Woods_Act_2",
         {W, A, A},
         0,
         "ACT_Transition_1_Available_to_2_Available",
         true},
        {"then act 2",
         0,
         {W, A, A},
         0,
         "Woods_Act_3",
         {W, W, A},
         0,
         "ACT_Transition_2_Available_to_3_Available",
         true},
        {"then act 3",
         0,
         {W, W, A},
         0,
         "Main_Menu",
         {W, W, W},
         0,
         "ACT_Transition_3_Available_to_3_Win",
         true},
        {"act 2 launched from the menu",
         3,
         {W, A, A},
         INT_MAX,
         "Woods_Act_3",
         {W, W, A},
         1,
         "ACT_Transition_2_Available_to_3_Available",
         true},
        {"replay of act 1 of a won story keeps every win",
         2,
         {W, W, W},
         INT_MAX,
         "Woods_Act_2",
         {W, W, W},
         INT_MAX,
         "",
         false},
        {"replay of act 3 of a won story", 1, {W, W, W}, INT_MAX, "Main_Menu", {W, W, W}, INT_MAX, "", false},
        {"no known next scene opens the story, wins nothing",
         4,
         {A, L, L},
         INT_MAX,
         "Epilogue",
         {A, A, A},
         INT_MAX,
         "",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadAct();
        SaveManager::SaveData->stories[static_cast<std::size_t>(c.story)].actStatuses = c.before;
        // Saved before the victory so that the bytes read next are the baseline; a row that wins
        // nothing new must leave the file exactly like them.
        SaveManager::SaveOnFile();
        const std::vector<std::uint8_t> written = FileBytes();
        SaveManager::focusedOnStory = c.story;
        SaveManager::lastActWin = c.lastActWin;
        // Set after LoadAct, since the loader object belongs to the act just loaded.
        act->_loadScene.get()->sceneToLoad = c.next;

        act->LaunchVictoryAnimation();
        harness->Step(3);

        const auto& stories = SaveManager::SaveData->stories;
        EXPECT_EQ(stories[static_cast<std::size_t>(c.story)].actStatuses, c.after);
        for (int other = 0; other < 5; ++other) {
            if (other != c.story && !(other == 0 && c.story == 0)) {
                // A victory may touch only the story in focus; the others must still have the
                // statuses of a fresh save.
                EXPECT_EQ(stories[static_cast<std::size_t>(other)].actStatuses, (Statuses{A, L, L}))
                    << "story " << other;
            }
        }
        EXPECT_EQ(SaveManager::lastActWin, c.lastActWinAfter);
        EXPECT_EQ(SaveManager::animationString, c.animation);
        if (c.saved) {
            // Decoded from the disk and not read from memory, which shows that the new statuses
            // really reached the file.
            auto onDisk = Brambleton::Nookfinder::DecodeSaveFile(FileBytes());
            ASSERT_TRUE(onDisk) << onDisk.error();
            EXPECT_EQ(onDisk->stories[static_cast<std::size_t>(c.story)].actStatuses, c.after);
        } else {
            EXPECT_EQ(FileBytes(), written) << "nothing new won, nothing written";
        }
        // Leave the file as a fresh one for the next case.
        SaveManager::ResetAll();
    }
}

TEST_F(VictoryTest, TwoValidationsHalfASecondApartMakeOneVictoryOneOutroAndOneSave) {
    LoadAct();
    // The lock has to be open here, so that finding it closed later can be put down to the
    // victory.
    ASSERT_TRUE(harness->StepUntil([&] { return !act->Inputlocked(); }, 400));
    act->MainCharacterIsFound = true;
    // The finds are set by hand, which meets the victory check's conditions without a single tap.
    for (const auto& item : act->UniqueItems) {
        item.get()->isFound = true;
    }
    for (const auto& item : act->collectibleItems) {
        item.get()->isFound = true;
    }
    act->StartCoroutine(act->DelayedCheckForVictory(0.5f));
    harness->StepSeconds(0.5f);
    // The first check is due at 0.5 s and this one at 1.0 s. The test looks at 0.6 s, when only
    // the first has run, and again at 1.2 s, when both have.
    act->StartCoroutine(act->DelayedCheckForVictory(0.5f));
    harness->StepSeconds(0.1f);

    ASSERT_TRUE(act->inVictory);
    EXPECT_TRUE(act->Inputlocked());
    Engine::TimelinePlayer* outro = act->OutroTimeline.get();
    EXPECT_TRUE(outro->gameObject()->activeSelf());
    // remove returns true only if there was a file. Taking it away also means that a file found
    // later must come from a second save.
    ASSERT_TRUE(std::filesystem::remove(SaveManager::SavePath())) << "the first victory saved";
    const float outroTime = outro->time();

    harness->StepSeconds(0.6f);
    EXPECT_FALSE(std::filesystem::exists(SaveManager::SavePath())) << "the second check saves nothing";
    EXPECT_GT(outro->time(), outroTime) << "the outro plays on, not from its start";
    // Still the result of one win: act 1 is won, and act 2 is open but not won as well.
    EXPECT_EQ(SaveManager::SaveData->stories[0].actStatuses, (Statuses{W, A, A}));
}

} // namespace
} // namespace ActTest
