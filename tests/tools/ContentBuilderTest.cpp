#include "tools/make/ContentBuilder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace Brambleton::Nookfinder::Make {
namespace {

class MakeContentBuilder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("nookfinder-make-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        Write("Source/Figures/Dot.figure.json", R"({"shapes": [{"circle": [0, 0, 3], "fill": "#123456"}]})");
        Write("Source/Pictures/Forest/Dots.picture.json",
              R"({"size": [16, 16], "shapes": [{"use": "Figures/Dot.figure.json", "at": [8, 8]}]})");
        Write("Source/Sounds/Click.sound.json", R"({"notes": [{"note": "C6", "duration": 0.05}]})");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }

    ContentBuilder Builder() const { return ContentBuilder(root_ / "Source", root_ / "Out"); }

    std::filesystem::path root_;
};

TEST_F(MakeContentBuilder, WritesEveryDescriptionBesideItsRelativePathAndSkipsFigures) {
    const BuildReport report = Builder().Build(false);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(report.written, (std::vector<std::string>{"Pictures/Forest/Dots.png", "Sounds/Click.wav"}));
    EXPECT_TRUE(std::filesystem::exists(root_ / "Out/Pictures/Forest/Dots.png"));
    EXPECT_TRUE(std::filesystem::exists(root_ / "Out/Sounds/Click.wav"));
}

TEST_F(MakeContentBuilder, CheckPassesOnFreshOutputsAndNamesChangedOrMissingOnes) {
    ASSERT_TRUE(Builder().Build(false).ok());
    EXPECT_TRUE(Builder().Build(true).ok());

    Write("Source/Figures/Dot.figure.json", R"({"shapes": [{"circle": [0, 0, 4], "fill": "#123456"}]})");
    std::filesystem::remove(root_ / "Out/Sounds/Click.wav");
    const BuildReport report = Builder().Build(true);
    EXPECT_EQ(report.outdated, (std::vector<std::string>{"Pictures/Forest/Dots.png", "Sounds/Click.wav"}));
    EXPECT_TRUE(report.written.empty());
}

TEST_F(MakeContentBuilder, BadDescriptionIsReportedWithItsPathAndTheOthersStillMade) {
    Write("Source/Pictures/Broken.picture.json", R"({"size": [4, 4], "shapes": [{"star": [1, 1, 1]}]})");
    const BuildReport report = Builder().Build(false);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "Pictures/Broken.picture.json: shapes[0].star must hold 4 numbers");
    EXPECT_EQ(report.written.size(), 2u);
}

TEST_F(MakeContentBuilder, SameDescriptionsGiveSameBytes) {
    const auto first = Builder().Make("Pictures/Forest/Dots.picture.json");
    const auto second = Builder().Make("Pictures/Forest/Dots.picture.json");
    ASSERT_TRUE(first.error.empty()) << first.error;
    EXPECT_FALSE(first.bytes.empty());
    EXPECT_EQ(first.bytes, second.bytes);
}

} // namespace
} // namespace Brambleton::Nookfinder::Make
