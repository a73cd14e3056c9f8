/*
 * Runs the program's playing commands in the test process through RunProgram and judges each by
 * its exit code, its captured standard output and the files it leaves behind. The commands play a
 * small act from the test fixtures, while the test of the story and act choice calls
 * StartActOnItsOwn directly on a harness with the game's own content. The content and data paths
 * are static state that outlives a run, so the tests clear what they set before the next one
 * starts.
 */
#include "app/ActOnItsOwn.hpp"
#include "app/Program.hpp"
#include "game/progress/SaveManager.hpp"

#include "engine/io/Paths.hpp"
#include "engine/runtime/Harness.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Built from this source file's own place, two levels up and into fixtures/act, so that the tests
// do not depend on the working directory.
const std::filesystem::path kTestAct =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "act";

TEST(AutoplayCommandTest, PlaysTheActToTheNextSceneReportingEachFindAndKeepingTheScreenshots) {
    TestSupport::TempContent data;
    const std::filesystem::path shots = data.root() / "shots";
    ::testing::internal::CaptureStdout();
    const int exitCode = Brambleton::Nookfinder::App::RunProgram(
        {"autoplay", "--scene", "Woods_Act_1", "--content", kTestAct.string(), "--data-dir",
         (data.root() / "save").string(), "--seed", "3", "--screenshots", shots.string()});
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Both paths are reset before the first assertion, because a failing ASSERT returns from the
    // test at once and would leave them pointing into a deleted folder.
    Engine::Paths::SetPersistentDataPath({});
    Engine::Paths::SetContentPath({});

    EXPECT_EQ(exitCode, 0) << out;
    EXPECT_NE(out.find("find 1: "), std::string::npos) << out;
    EXPECT_NE(out.find("scene: Woods_Act_2 loaded at "), std::string::npos) << out;
    const std::size_t last = out.rfind("autoplay: 1 acts won, ");
    ASSERT_NE(last, std::string::npos) << out;
    // The first line break after the total must be the final character of the output, so any line
    // printed later fails here.
    EXPECT_EQ(out.find('\n', last), out.size() - 1) << "the total is the last line";
    EXPECT_TRUE(std::filesystem::exists(shots / "find_01.png"));
    EXPECT_TRUE(std::filesystem::exists(shots / "victory_Woods_Act_1.png"));
    EXPECT_TRUE(std::filesystem::exists(data.root() / "save" / "Nookfinder_file.dat"));
}

// An act started on its own (autoplay, run or play with --scene) plays for its own story, so that its
// win is saved there and not to the first story.
TEST(AutoplayCommandTest, AnActStartedOnItsOwnPlaysForItsOwnStory) {
    TestSupport::TempContent data;
    Engine::Paths::SetPersistentDataPath(data.root());
    Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
    using Brambleton::Nookfinder::SaveManager;
    Brambleton::Nookfinder::App::StartActOnItsOwn("City_Act_2", harness.runtime().scenes());
    EXPECT_EQ(SaveManager::focusedOnStory, 3);
    // Acts count from zero here: City_Act_2 gives index 1.
    EXPECT_EQ(SaveManager::focusedOnAct, 1);
    EXPECT_TRUE(SaveManager::isInitialized) << "the progress is loaded first";
    Engine::Paths::SetPersistentDataPath({});
    Engine::Paths::SetContentPath({});
}

// Without --data-dir a demo, autoplay or the monkey never touches the player's own progress: each plays
// in a folder of its own, says so, and removes it.
TEST(AutoplayCommandTest, WithoutADataFolderEachPlayingCommandUsesATemporaryOneAndRemovesIt) {
    struct Case {
        std::vector<std::string> command;
        std::string figures; // the line that shows it played
    };
    const std::vector<Case> cases = {
        {{"autoplay", "--scene", "Woods_Act_1", "--content", kTestAct.string()}, "autoplay: 1 acts won"},
        {{"monkey", "--events", "100", "--seed", "1", "--content", kTestAct.string()}, "monkey: 100 events"},
    };
    for (const auto& [command, figures] : cases) {
        SCOPED_TRACE(command.front());
        TestSupport::TempContent home;
        const char* savedXdg = std::getenv("XDG_DATA_HOME");
        // Copied before setenv, since changing the environment may invalidate the pointer that
        // getenv returned.
        const std::string xdg = savedXdg != nullptr ? savedXdg : "";
        // Points the default data location at an empty folder, so that a stray write would show up
        // there and not in the real one.
        setenv("XDG_DATA_HOME", home.root().c_str(), 1);
        ::testing::internal::CaptureStdout();
        const int exitCode = Brambleton::Nookfinder::App::RunProgram(command);
        const std::string out = ::testing::internal::GetCapturedStdout();
        // Restores the variable before any assertion can leave the loop, and removes it if it was
        // not set, which is different from leaving it empty.
        savedXdg != nullptr ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
        Engine::Paths::SetContentPath({});

        EXPECT_EQ(exitCode, 0) << out;
        const std::string said = command.front() + ": playing in a temporary data folder, ";
        const std::size_t at = out.find(said);
        ASSERT_EQ(at, 0u) << out;
        const std::size_t end = out.find(", removed at the end", at);
        ASSERT_NE(end, std::string::npos) << out;
        // The folder's path is the text between the opening words and ", removed at the end".
        const std::filesystem::path scratch = out.substr(at + said.size(), end - at - said.size());
        EXPECT_FALSE(std::filesystem::exists(scratch)) << scratch;
        EXPECT_TRUE(std::filesystem::is_empty(home.root())) << "the player's data folder was written";
        EXPECT_NE(out.find(figures), std::string::npos) << out;
    }
}

TEST(AutoplayCommandTest, ASceneWithoutAnActIsAnErrorNamingIt) {
    TestSupport::TempContent data;
    ::testing::internal::CaptureStdout();
    const int exitCode =
        Brambleton::Nookfinder::App::RunProgram({"autoplay", "--scene", "Woods_Act_2", "--content",
                                                 kTestAct.string(), "--data-dir", data.root().string()});
    const std::string out = ::testing::internal::GetCapturedStdout();
    Engine::Paths::SetPersistentDataPath({});
    Engine::Paths::SetContentPath({});
    EXPECT_EQ(exitCode, 1);
    // The total is still printed when nothing could be played, with both figures at zero.
    EXPECT_NE(out.find("autoplay: 0 acts won, 0 finds"), std::string::npos) << out;
}

} // namespace
