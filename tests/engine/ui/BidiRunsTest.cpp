// Mixed-direction lines: runs of one direction in the order a reader sees them.

#include "engine/ui/BidiRuns.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The runs as text, left to right, each marked > (left to right) or < (right to left).
std::string Visual(const std::string& line, bool rightToLeft) {
    std::string shown;
    for (const Engine::BidiRun& run : Engine::VisualRuns(line, rightToLeft)) {
        shown += (run.rightToLeft ? "<" : ">") + line.substr(run.begin, run.end - run.begin) + "|";
    }
    return shown;
}

TEST(BidiRunsTest, RunsStandInTheOrderTheyAreRead) {
    struct Case {
        const char* line;
        bool rightToLeft;
        const char* visual;
    };
    const Case cases[] = {
        {"Hello world", false, ">Hello world|"},
        {"שלום עולם", true, "<שלום עולם|"},
        // A brand and a question mark in a Hebrew sentence: the brand keeps its letters' order, the mark ends
        // the sentence at its left.
        {"אהבתם את Nookfinder?", true, "<?|>Nookfinder|<אהבתם את |"},
        // The same sentence in a left-to-right paragraph: the space between the two directions is the
        // paragraph's.
        {"אהבתם את Nookfinder?", false, "<אהבתם את|> Nookfinder?|"},
        // Numbers run left to right inside right-to-left text, Arabic-Indic ones too.
        {"שנה 2019 טובה", true, "< טובה|>2019|<שנה |"},
        {"الفصل ١٢", true, ">١٢|<الفصل |"},
        {"1990", true, ">1990|"},
        {"1990", false, ">1990|"},
        // An English sentence quoting Hebrew.
        {"The word שלום means peace", false, ">The word |<שלום|> means peace|"},
        {"", false, ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Visual(test.line, test.rightToLeft), test.visual) << test.line;
    }
}

TEST(BidiRunsTest, AParagraphRunsAsItsFirstLetter) {
    EXPECT_TRUE(Engine::ParagraphRightToLeft("12 שלום", false));
    EXPECT_FALSE(Engine::ParagraphRightToLeft("Nookfinder שלום", true));
    EXPECT_TRUE(Engine::ParagraphRightToLeft("123 ?", true)) << "no letter: the fallback";
}

} // namespace
