#include "app/Program.hpp"

#include "engine/io/Paths.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

namespace {

std::string RunNookfinder(const std::vector<std::string>& arguments, int& exitCode) {
    ::testing::internal::CaptureStdout();
    exitCode = Brambleton::Nookfinder::App::RunProgram(arguments);
    return ::testing::internal::GetCapturedStdout();
}

TEST(ProgressCommandTest, PrintsEachStoryAndUnlocksOnRequest) {
    TestSupport::TempContent data;
    const std::string folder = data.root().string();
    int exitCode = -1;
    EXPECT_EQ(RunNookfinder({"progress", "--data-dir", folder}, exitCode),
              "story 1: AVAILABLE LOCKED LOCKED\n"
              "story 2: AVAILABLE LOCKED LOCKED\n"
              "story 3: AVAILABLE LOCKED LOCKED\n"
              "story 4: AVAILABLE LOCKED LOCKED\n"
              "story 5: AVAILABLE LOCKED LOCKED\n");
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(data.root() / "Nookfinder_file.dat"));

    const std::string unlocked = RunNookfinder({"progress", "--data-dir", folder, "--unlock-all"}, exitCode);
    EXPECT_NE(unlocked.find("story 3: AVAILABLE WIN WIN"), std::string::npos) << unlocked;
    const std::string reset = RunNookfinder({"progress", "--data-dir", folder, "--reset"}, exitCode);
    EXPECT_NE(reset.find("story 3: AVAILABLE LOCKED LOCKED"), std::string::npos) << reset;
    Engine::Paths::SetPersistentDataPath({});
}

TEST(ProgressCommandTest, BadArgumentsPrintTheUsageAndExitWithTwo) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"fly"},
                                                      {"run", "--frames", "ten"},
                                                      {"run", "--headless"},
                                                      {"progress", "--data-dir"}}) {
        int exitCode = -1;
        ::testing::internal::CaptureStderr();
        RunNookfinder(arguments, exitCode);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, 2) << arguments.front();
        EXPECT_NE(errors.find("usage:"), std::string::npos);
    }
}

} // namespace
