#include "app/CommandLine.hpp"
#include "app/Program.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brambleton::Nookfinder::App::RunProgram;

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

Outcome RunNookfinder(const std::vector<std::string>& arguments) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int exitCode = RunProgram(arguments);
    std::string out = ::testing::internal::GetCapturedStdout();
    return {exitCode, out, ::testing::internal::GetCapturedStderr()};
}

TEST(CommandLineTest, EveryHelpSpellingPrintsTheUsageWithEverySubcommand) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-h"}, {"--help"}, {"help"}, {"autoplay", "--help"}, {"progress", "-h"}}) {
        const Outcome outcome = RunNookfinder(arguments);
        EXPECT_EQ(outcome.exitCode, 0) << arguments.front();
        EXPECT_EQ(outcome.out, Brambleton::Nookfinder::App::Usage());
        for (const char* command :
             {"[play]", " run ", " autoplay ", " check-content ", " progress ", " --version "}) {
            EXPECT_NE(outcome.out.find(command), std::string::npos) << command;
        }
    }
}

TEST(CommandLineTest, WhatASubcommandDoesNotTakeIsRefusedWithExitTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const std::vector<Case> cases{
        {{"--bogus"}, "nookfinder: unknown option --bogus\n"},
        {{"autoplay", "--bogus", "x"}, "nookfinder: unknown option --bogus\n"},
        {{"progress", "extra"}, "nookfinder: progress takes no argument 'extra'\n"},
        {{"play", "Forest_Act_1"}, "nookfinder: play takes no argument 'Forest_Act_1'\n"},
        {{"progress", "--frames", "3"}, "nookfinder: progress does not take --frames\n"},
        {{"check-content", "--seed", "3"}, "nookfinder: check-content does not take --seed\n"},
        {{"autoplay", "--scene"}, "nookfinder: --scene needs a value\n"},
        {{"run", "--headless", "--scene", "A", "--frames", "-1"},
         "nookfinder: --frames cannot be negative\n"},
        {{"dance"}, "nookfinder: unknown command 'dance'\n"},
    };
    for (const Case& test : cases) {
        const Outcome outcome = RunNookfinder(test.arguments);
        EXPECT_EQ(outcome.exitCode, 2) << test.message;
        EXPECT_EQ(outcome.err.rfind(test.message, 0), 0u) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(CommandLineTest, CheckContentTakesScenesAndNoSceneMeansTheWholeBuildList) {
    using Brambleton::Nookfinder::App::ParseCommandLine;
    Engine::Result<Brambleton::Nookfinder::App::CommandLine> none = ParseCommandLine({"check-content"});
    ASSERT_TRUE(none) << none.error();
    EXPECT_TRUE(none->scenes.empty());
    Engine::Result<Brambleton::Nookfinder::App::CommandLine> two =
        ParseCommandLine({"check-content", "A", "--fix", "B"});
    ASSERT_TRUE(two) << two.error();
    EXPECT_EQ(two->scenes, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(two->fix);
}

} // namespace
