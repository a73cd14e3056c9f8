/*
 * Checks how the game's command line is read, at two levels. Some tests hand argument lists
 * straight to ParseCommandLine and look at the fields or the error it returns. The others go
 * through RunNookfinder, which runs RunProgram whole and gives back its exit code, standard output
 * and standard error. The table of options is also held against the text of Usage, so an option
 * that is documented there but not tried here fails. Arguments leave out the program's name and
 * begin with the subcommand or an option.
 */
#include "app/CommandLine.hpp"
#include "app/Program.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using Brambleton::Nookfinder::App::ParseCommandLine;
using ::testing::MatchesRegex;
using Language = Engine::SystemLanguage;

TEST(CommandLineTest, LanguageCodesStandInForTheDevicesLanguage) {
    const std::pair<const char*, Language> codes[] = {{"en", Language::English}, {"fr", Language::French},
                                                      {"es", Language::Spanish}, {"de", Language::German},
                                                      {"ar", Language::Arabic},  {"he", Language::Hebrew},
                                                      {"zh", Language::Chinese}};
    // Each code is tried in three places: last after run's other options, right after a
    // subcommand, and with no subcommand, where the option itself comes first.
    for (const auto& [code, language] : codes) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"run", "--headless", "--scene", "Main_Menu", "--language", code},
              std::vector<std::string>{"autoplay", "--language", code},
              std::vector<std::string>{"--language", code}}) {
            Engine::Result<Brambleton::Nookfinder::App::CommandLine> line = ParseCommandLine(arguments);
            // ASSERT rather than EXPECT, because the lines after it dereference the result, which
            // holds a line only on success.
            ASSERT_TRUE(line) << line.error();
            EXPECT_EQ(line->language, language) << arguments[0] << " " << code;
            // Checked apart from the parsed field: a language could be read well and still be lost
            // on the way into the runtime options.
            EXPECT_EQ(RuntimeOptionsOf(*line).systemLanguage, language);
        }
    }
    Engine::Result<Brambleton::Nookfinder::App::CommandLine> none = ParseCommandLine({"autoplay"});
    ASSERT_TRUE(none);
    EXPECT_FALSE(RuntimeOptionsOf(*none).systemLanguage.has_value()) << "without it, the device's own";
}

TEST(CommandLineTest, AnUnshippedLanguageIsRefused) {
    // Codes are matched exactly: EN and zh-TW are refused although en and zh are taken.
    for (const char* code : {"it", "EN", "", "zh-TW"}) {
        Engine::Result<Brambleton::Nookfinder::App::CommandLine> line =
            ParseCommandLine({"autoplay", "--language", code});
        ASSERT_FALSE(line) << code;
        // The message lists the codes in the order of the table in the test above, so a new
        // language has to be added to both.
        EXPECT_NE(line.error().find("--language wants en, fr, es, de, ar, he or zh"), std::string::npos)
            << line.error();
    }
    // The code fr is a good one, so this refusal comes from the subcommand and not from the value.
    EXPECT_FALSE(ParseCommandLine({"progress", "--language", "fr"})) << "progress shows no text";
}

using Brambleton::Nookfinder::App::CommandLine;

// Each option, given to a subcommand that takes it, changes the field it names and no other: the line equals
// the subcommand's own line with only that field edited.
TEST(CommandLineTest, EachOptionSetsItsOwnFieldAndNoOther) {
    // The command has to parse by itself, since its line is the starting point of the expected
    // one. The option is then appended to the command, while edit makes the same change by hand.
    struct Case {
        std::vector<std::string> command;
        std::vector<std::string> option;
        std::function<void(CommandLine&)> edit;
    };
    const std::vector<std::string> play{"play"};
    const std::vector<std::string> run{"run", "--headless", "--scene", "A"};
    const std::vector<std::string> autoplay{"autoplay"};
    // The first string of each option is the name recorded as tried; a second one is its value.
    const std::vector<Case> cases{
        {play, {"--fullscreen"}, [](CommandLine& line) { line.fullscreen = true; }},
        {play, {"--dev"}, [](CommandLine& line) { line.dev = true; }},
        {play, {"--headless"}, [](CommandLine& line) { line.headless = true; }},
        {{"check-content"}, {"--fix"}, [](CommandLine& line) { line.fix = true; }},
        {{"progress"}, {"--reset"}, [](CommandLine& line) { line.reset = true; }},
        {{"progress"}, {"--unlock-all"}, [](CommandLine& line) { line.unlockAll = true; }},
        {play, {"--scene", "Forest_Act_1"}, [](CommandLine& line) { line.scene = "Forest_Act_1"; }},
        {play,
         {"--size", "720x1280"},
         [](CommandLine& line) {
             // The one option here that fills two fields, width before height.
             line.width = 720;
             line.height = 1280;
         }},
        {play, {"--content", "c"}, [](CommandLine& line) { line.content = "c"; }},
        {play, {"--data-dir", "d"}, [](CommandLine& line) { line.dataDir = "d"; }},
        {play, {"--seed", "7"}, [](CommandLine& line) { line.seed = 7; }},
        {play, {"--language", "fr"}, [](CommandLine& line) { line.language = Language::French; }},
        {run, {"--frames", "3"}, [](CommandLine& line) { line.frames = 3; }},
        {run, {"--screenshot", "s.png"}, [](CommandLine& line) { line.screenshot = "s.png"; }},
        {run, {"--max-texture", "512"}, [](CommandLine& line) { line.maxTexture = 512; }},
        {autoplay, {"--until", "story"}, [](CommandLine& line) { line.until = "story"; }},
        {autoplay, {"--story", "4"}, [](CommandLine& line) { line.story = 4; }},
        {autoplay, {"--screenshots", "shots"}, [](CommandLine& line) { line.screenshots = "shots"; }},
        {{"monkey"}, {"--events", "9"}, [](CommandLine& line) { line.events = 9; }},
    };
    std::set<std::string> tried;
    for (const Case& test : cases) {
        // Parsed afresh for each case, so that one case's edit cannot leak into the next.
        Engine::Result<CommandLine> expected = ParseCommandLine(test.command);
        ASSERT_TRUE(expected) << expected.error();
        test.edit(*expected);
        std::vector<std::string> arguments = test.command;
        arguments.insert(arguments.end(), test.option.begin(), test.option.end());
        Engine::Result<CommandLine> line = ParseCommandLine(arguments);
        ASSERT_TRUE(line) << line.error();
        // Whole lines are compared, so a stray change is noticed in whatever fields the equality
        // of CommandLine covers, not just in the one under test.
        EXPECT_TRUE(*line == *expected) << test.option.front() << " changed a field besides its own";
        tried.insert(test.option.front());
    }
    // Every option the usage names is in the table above.
    const std::string usage = Brambleton::Nookfinder::App::Usage();
    // The hyphen in the class keeps a name such as --max-texture in one match. The iterator below
    // points into both the expression and the usage text, so both are kept in locals that outlive
    // the loop.
    const std::regex option("--[a-z-]+");
    for (auto found = std::sregex_iterator(usage.begin(), usage.end(), option);
         found != std::sregex_iterator(); ++found) {
        const std::string name = found->str();
        // The two exempt names print something and leave no field to edit; tests further down run
        // them through the whole program.
        EXPECT_TRUE(name == "--version" || name == "--help" || tried.count(name) == 1)
            << name << " is untried";
    }
}

using Brambleton::Nookfinder::App::RunProgram;

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Both captures start before the program runs and are read back right after it. Reading ends a
// capture, and GoogleTest allows one at a time for each stream, so a capture left open would break
// the next call.
Outcome RunNookfinder(const std::vector<std::string>& arguments) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int exitCode = RunProgram(arguments);
    std::string out = ::testing::internal::GetCapturedStdout();
    return {exitCode, out, ::testing::internal::GetCapturedStderr()};
}

TEST(CommandLineTest, EveryHelpSpellingPrintsTheUsageWithEverySubcommand) {
    // The first list spells out its type, from which the compiler deduces the element type; the
    // others can then be bare braces.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-h"}, {"--help"}, {"help"}, {"autoplay", "--help"}, {"progress", "-h"}}) {
        const Outcome outcome = RunNookfinder(arguments);
        EXPECT_EQ(outcome.exitCode, 0) << arguments.front();
        // Equality, not a search: help prints the usage and nothing before or after it.
        EXPECT_EQ(outcome.out, Brambleton::Nookfinder::App::Usage());
        // The spaces make each name match as a word of its own, not as a part of a longer one.
        for (const char* command :
             {"[play]", " run ", " autoplay ", " check-content ", " progress ", " --version "}) {
            EXPECT_NE(outcome.out.find(command), std::string::npos) << command;
        }
    }
}

TEST(CommandLineTest, VersionNamesTheVersionAndTheCommitOfTheBuild) {
    const Outcome outcome = RunNookfinder({"--version"});
    EXPECT_EQ(outcome.exitCode, 0);
    // The pattern has to match the whole output, including exactly one newline at the end. That
    // newline stands in an ordinary string because a raw one would keep the backslash as text.
    EXPECT_THAT(outcome.out,
                MatchesRegex(R"(nookfinder [0-9]+\.[0-9]+\.[0-9]+ \(commit [0-9a-f]{12}(-dirty)?\))"
                             "\n"));
}

TEST(CommandLineTest, WhatASubcommandDoesNotTakeIsRefusedWithExitTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // An option nobody knows and one that belongs to another subcommand get different messages. In
    // the --frames case, -1 is read as the option's value and not as another option.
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
        // rfind from position 0 can match only at the very start, so the message must come first
        // while more text may follow it.
        EXPECT_EQ(outcome.err.rfind(test.message, 0), 0u) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(CommandLineTest, CheckContentTakesScenesAndNoSceneMeansTheWholeBuildList) {
    Engine::Result<Brambleton::Nookfinder::App::CommandLine> none = ParseCommandLine({"check-content"});
    ASSERT_TRUE(none) << none.error();
    EXPECT_TRUE(none->scenes.empty());
    Engine::Result<Brambleton::Nookfinder::App::CommandLine> two =
        ParseCommandLine({"check-content", "A", "--fix", "B"});
    ASSERT_TRUE(two) << two.error();
    // The names keep the order they were given in, and an option between them does not end the
    // list.
    EXPECT_EQ(two->scenes, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(two->fix);
}

// Portrait and phone shapes can be tried in a window as well as drawn headless; a size that is no size fails.
TEST(CommandLineTest, PlayRunAndAutoplayTakeTheScreensSize) {
    // Width and height differ, so a parser that swapped them would fail here.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"play", "--size", "720x1280"},
          std::vector<std::string>{"run", "--headless", "--scene", "A", "--size", "720x1280"},
          std::vector<std::string>{"autoplay", "--size", "720x1280"}}) {
        Engine::Result<Brambleton::Nookfinder::App::CommandLine> line = ParseCommandLine(arguments);
        ASSERT_TRUE(line) << line.error();
        EXPECT_EQ(line->width, 720);
        EXPECT_EQ(line->height, 1280);
    }
    // 10x10 is well formed and still refused, so the numbers are judged as well as the shape. The
    // last entry has a multiplication sign where the letter x belongs.
    for (const char* size : {"720", "720x", "x1280", "720x1280x3", "10x10", "0x720", "720×1280"}) {
        EXPECT_FALSE(ParseCommandLine({"play", "--size", size})) << size;
    }
}

} // namespace
