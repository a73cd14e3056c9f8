#include "app/Program.hpp"

#include "engine/io/Paths.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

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
    Engine::Paths::SetPersistentDataPath({});

    EXPECT_EQ(exitCode, 0) << out;
    EXPECT_NE(out.find("find 1: "), std::string::npos) << out;
    EXPECT_NE(out.find("scene: Woods_Act_2 loaded at "), std::string::npos) << out;
    const std::size_t last = out.rfind("autoplay: 1 acts won, ");
    ASSERT_NE(last, std::string::npos) << out;
    EXPECT_EQ(out.find('\n', last), out.size() - 1) << "the total is the last line";
    EXPECT_TRUE(std::filesystem::exists(shots / "find_01.png"));
    EXPECT_TRUE(std::filesystem::exists(shots / "victory_Woods_Act_1.png"));
    EXPECT_TRUE(std::filesystem::exists(data.root() / "save" / "Nookfinder_file.dat"));
}

TEST(AutoplayCommandTest, ASceneWithoutAnActIsAnErrorNamingIt) {
    TestSupport::TempContent data;
    ::testing::internal::CaptureStdout();
    const int exitCode =
        Brambleton::Nookfinder::App::RunProgram({"autoplay", "--scene", "Woods_Act_2", "--content",
                                                 kTestAct.string(), "--data-dir", data.root().string()});
    const std::string out = ::testing::internal::GetCapturedStdout();
    Engine::Paths::SetPersistentDataPath({});
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(out.find("autoplay: 0 acts won, 0 finds"), std::string::npos) << out;
}

} // namespace
