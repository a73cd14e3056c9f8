// The command line's --language: the language the device reports, for runs, autoplay and the window.

#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brambleton::Nookfinder::App::ParseCommandLine;
using Language = Engine::SystemLanguage;

TEST(CommandLineTest, LanguageCodesStandInForTheDevicesLanguage) {
    const std::pair<const char*, Language> codes[] = {{"en", Language::English}, {"fr", Language::French},
                                                      {"es", Language::Spanish}, {"de", Language::German},
                                                      {"ar", Language::Arabic},  {"he", Language::Hebrew},
                                                      {"zh", Language::Chinese}};
    for (const auto& [code, language] : codes) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"run", "--headless", "--scene", "Main_Menu", "--language", code},
              std::vector<std::string>{"autoplay", "--language", code},
              std::vector<std::string>{"--language", code}}) {
            Engine::Result<Brambleton::Nookfinder::App::CommandLine> line = ParseCommandLine(arguments);
            ASSERT_TRUE(line) << line.error();
            EXPECT_EQ(line->language, language) << arguments[0] << " " << code;
            EXPECT_EQ(RuntimeOptionsOf(*line).systemLanguage, language);
        }
    }
    Engine::Result<Brambleton::Nookfinder::App::CommandLine> none = ParseCommandLine({"autoplay"});
    ASSERT_TRUE(none);
    EXPECT_FALSE(RuntimeOptionsOf(*none).systemLanguage.has_value()) << "without it, the device's own";
}

TEST(CommandLineTest, AnUnshippedLanguageIsRefused) {
    for (const char* code : {"it", "EN", "", "zh-TW"}) {
        Engine::Result<Brambleton::Nookfinder::App::CommandLine> line =
            ParseCommandLine({"autoplay", "--language", code});
        ASSERT_FALSE(line) << code;
        EXPECT_NE(line.error().find("--language wants en, fr, es, de, ar, he or zh"), std::string::npos)
            << line.error();
    }
    EXPECT_FALSE(ParseCommandLine({"progress", "--language", "fr"})) << "progress shows no text";
}

} // namespace
