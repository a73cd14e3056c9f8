// The game's own content: every act passes the content check, and the menu leads through a whole story.

#include "app/Program.hpp"

#include "engine/io/Paths.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int RunNookfinder(std::vector<std::string> arguments, std::string& output) {
    ::testing::internal::CaptureStdout();
    const int exitCode = Brambleton::Nookfinder::App::RunProgram(arguments);
    output = ::testing::internal::GetCapturedStdout();
    Engine::Paths::SetPersistentDataPath({});
    return exitCode;
}

TEST(GameContentTest, EveryActPassesTheContentCheck) {
    std::vector<std::string> arguments = {"check-content"};
    for (const char* story : {"Forest", "Seaside", "Farm", "City", "NightSky"}) {
        for (int act = 1; act <= 3; ++act) {
            arguments.push_back(std::string(story) + "_Act_" + std::to_string(act));
        }
    }
    std::string output;
    EXPECT_EQ(RunNookfinder(arguments, output), 0) << output;
}

TEST(GameContentTest, AChildPlaysTheFirstStoryFromTheMenuAndItIsWonInTheSaveFile) {
    TestSupport::TempContent data;
    const std::string folder = data.root().string();
    std::string output;
    ASSERT_EQ(RunNookfinder({"autoplay", "--until", "story", "--story", "1", "--data-dir", folder}, output),
              0)
        << output;
    EXPECT_NE(output.find("autoplay: 3 acts won"), std::string::npos) << output;
    EXPECT_NE(output.find("scene: Main_Menu loaded"), std::string::npos) << output;
    ASSERT_EQ(RunNookfinder({"progress", "--data-dir", folder}, output), 0);
    EXPECT_EQ(output, "story 1: WIN WIN WIN\n"
                      "story 2: AVAILABLE LOCKED LOCKED\n"
                      "story 3: AVAILABLE LOCKED LOCKED\n"
                      "story 4: AVAILABLE LOCKED LOCKED\n"
                      "story 5: AVAILABLE LOCKED LOCKED\n");
}

TEST(GameContentTest, AnActStartedOnItsOwnIsWonForItsOwnStory) {
    TestSupport::TempContent data;
    const std::string folder = data.root().string();
    std::string output;
    ASSERT_EQ(RunNookfinder({"autoplay", "--scene", "City_Act_1", "--data-dir", folder}, output), 0)
        << output;
    ASSERT_EQ(RunNookfinder({"progress", "--data-dir", folder}, output), 0);
    EXPECT_NE(output.find("story 1: AVAILABLE LOCKED LOCKED\n"), std::string::npos) << output;
    EXPECT_NE(output.find("story 4: WIN "), std::string::npos) << output;
}

TEST(GameContentTest, AChildWinsEveryActOfEveryStoryGoingThroughTheMenu) {
    TestSupport::TempContent data;
    const std::string folder = data.root().string();
    std::string output;
    ASSERT_EQ(RunNookfinder({"autoplay", "--until", "all", "--data-dir", folder}, output), 0) << output;
    EXPECT_NE(output.find("autoplay: 15 acts won"), std::string::npos) << output;
    ASSERT_EQ(RunNookfinder({"progress", "--data-dir", folder}, output), 0);
    EXPECT_EQ(output, "story 1: WIN WIN WIN\n"
                      "story 2: WIN WIN WIN\n"
                      "story 3: WIN WIN WIN\n"
                      "story 4: WIN WIN WIN\n"
                      "story 5: WIN WIN WIN\n");
}

} // namespace
