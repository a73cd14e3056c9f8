/*
 * Runs the content builder on a small tree of descriptions in a temporary folder, then checks its
 * report and the files it leaves. The fixture lays down one figure, one picture that uses it and
 * one sound; tests add or rewrite descriptions and build again. Build(false) writes outputs, while
 * Build(true) writes none and lists those out of date. Each build uses a new builder, so what one
 * passes to the next is the files on disk. Pixel tests read pictures back through the engine's own
 * decoder.
 */
#include "tools/make/ContentBuilder.hpp"

#include "engine/render/PictureDecoder.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace Brambleton::Nookfinder::Make {
namespace {

class MakeContentBuilder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("nookfinder-make-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short never reached TearDown, and its leftovers would upset the tests
        // that compare whole lists of outputs.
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
    // The comparison is strict about order and content: Pictures before Sounds, the folders below
    // Source kept, the double ending replaced by the output's, and no entry for Dot.figure.json.
    EXPECT_EQ(report.written, (std::vector<std::string>{"Pictures/Forest/Dots.png", "Sounds/Click.wav"}));
    EXPECT_TRUE(std::filesystem::exists(root_ / "Out/Pictures/Forest/Dots.png"));
    EXPECT_TRUE(std::filesystem::exists(root_ / "Out/Sounds/Click.wav"));
}

TEST_F(MakeContentBuilder, CheckPassesOnFreshOutputsAndNamesChangedOrMissingOnes) {
    ASSERT_TRUE(Builder().Build(false).ok());
    EXPECT_TRUE(Builder().Build(true).ok());

    // Only the figure changes, its radius going from 3 to 4, yet Dots.png must be listed: a
    // picture depends on the figures it uses, not just on its own description.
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
    // Make returns the encoded bytes in memory. Comparing these rather than pixels also catches
    // anything in the file that varies between runs, such as a time stamp.
    const auto first = Builder().Make("Pictures/Forest/Dots.picture.json");
    const auto second = Builder().Make("Pictures/Forest/Dots.picture.json");
    ASSERT_TRUE(first.error.empty()) << first.error;
    ASSERT_EQ(first.outputs.size(), 1u);
    EXPECT_FALSE(first.outputs[0].bytes.empty());
    EXPECT_EQ(first.outputs[0].bytes, second.outputs[0].bytes);
}

// A picture file read as the game reads it; null when it cannot be.
SDL_Surface* ReadRgba(const std::filesystem::path& file) {
    Engine::Result<Engine::DecodedPicture> picture =
        Engine::DecodePictureFile(file, Engine::PictureLimits::Content());
    // release() gives up the decoded picture's ownership, so the caller must pass the surface to
    // SDL_FreeSurface.
    return picture ? picture->pixels.release() : nullptr;
}

// The pixels of a picture file, rows from the top.
std::vector<std::uint32_t> ReadPixels(const std::filesystem::path& file, int& width, int& height) {
    SDL_Surface* rgba = ReadRgba(file);
    // On failure the result is empty, and width and height keep the values the caller gave them.
    if (rgba == nullptr)
        return {};
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // A surface row may be longer than its pixels, so rows are copied one by one into a vector
    // without gaps, where pixel (x, y) sits at y * width + x.
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels[static_cast<std::size_t>(row) * width],
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch, width * 4u);
    SDL_FreeSurface(rgba);
    return pixels;
}

TEST_F(MakeContentBuilder, AnAtlasPacksThePicturesItNamesWithTheirEdgesRepeatedAround) {
    // Bar is red but for a blue last column, so its left and right borders differ and a swapped or
    // shifted edge shows up.
    Write(
        "Source/Pictures/Forest/Bar.picture.json",
        R"({"size": [5, 2], "background": "#ff0000", "shapes": [{"rect": [4, 0, 1, 2], "fill": "#0000ff"}]})");
    // The pattern names output pictures ending in .png, not their descriptions. One atlas
    // description yields two outputs: the packed picture and the .atlas file with the regions.
    Write("Source/Pictures/Atlases/Set.atlas.json", R"({"pictures": ["Pictures/Forest/*.png"]})");
    const BuildReport report = Builder().Build(false);
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report.written,
              (std::vector<std::string>{"Pictures/Atlases/Set.png", "Pictures/Atlases/Set.atlas",
                                        "Pictures/Forest/Bar.png", "Pictures/Forest/Dots.png",
                                        "Sounds/Click.wav"}));
    std::ifstream file(root_ / "Out/Pictures/Atlases/Set.atlas");
    const nlohmann::json atlas = nlohmann::json::parse(file);
    EXPECT_EQ(atlas["picture"], "Pictures/Atlases/Set.png");
    ASSERT_EQ(atlas["regions"].size(), 2u);
    int width = 0, height = 0;
    const std::vector<std::uint32_t> packed =
        ReadPixels(root_ / "Out/Pictures/Atlases/Set.png", width, height);
    for (const char* name : {"Pictures/Forest/Bar.png", "Pictures/Forest/Dots.png"}) {
        int pictureWidth = 0, pictureHeight = 0;
        const std::vector<std::uint32_t> own = ReadPixels(root_ / "Out" / name, pictureWidth, pictureHeight);
        // [x, y, width, height] from the atlas's lower-left corner.
        const auto region = atlas["regions"][name].get<std::vector<int>>();
        ASSERT_EQ(region[2], pictureWidth) << name;
        ASSERT_EQ(region[3], pictureHeight) << name;
        // Regions count y from the bottom while pixel rows count from the top. In a packed picture
        // 32 high, a region at y 2 with height 16 has its first row at 32 - 2 - 16 = 14.
        const int top = height - region[1] - region[3];
        // Each pixel, and two more around each edge repeating it.
        for (int row = -2; row < pictureHeight + 2; ++row)
            for (int column = -2; column < pictureWidth + 2; ++column) {
                // Clamping maps a border position to the nearest pixel of the picture. For Bar,
                // row -1 and column 6 become row 0 and column 4, giving index 0 * 5 + 4, in the
                // blue column; corners repeat the corner pixel.
                const std::uint32_t expected =
                    own[static_cast<std::size_t>(std::clamp(row, 0, pictureHeight - 1)) * pictureWidth +
                        std::clamp(column, 0, pictureWidth - 1)];
                ASSERT_EQ(packed[static_cast<std::size_t>(top + row) * width + region[0] + column], expected)
                    << name << " at " << column << ", " << row;
            }
    }
}

TEST_F(MakeContentBuilder, AnAtlasNamingNoPictureIsReportedWhereItSaysSo) {
    // The first pattern matches Dots.png and the second matches nothing, so the error must point
    // at index 1, counted from zero.
    Write("Source/Pictures/Atlases/Set.atlas.json",
          R"({"pictures": ["Pictures/Forest/*.png", "Pictures/Nothing/*.png"]})");
    const BuildReport report = Builder().Build(false);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0],
              "Pictures/Atlases/Set.atlas.json: pictures[1] names no picture described here");
}

TEST_F(MakeContentBuilder, AJpegPictureReplacesItsPngAndTheCheckNamesALeftOver) {
    ASSERT_TRUE(Builder().Build(false).ok());
    // The first raw string ends inside an open JSON quote and the second starts by closing it, so
    // the colour is passed without quotes.
    const auto jpeg = [](const char* background) {
        return std::string(R"({"size": [16, 16], "format": "jpeg", "background": ")") + background +
               R"(", "shapes": [{"use": "Figures/Dot.figure.json", "at": [8, 8]}]})";
    };
    Write("Source/Pictures/Forest/Dots.picture.json", jpeg("#ffffff"));
    EXPECT_EQ(Builder().Build(true).outdated, (std::vector<std::string>{"Pictures/Forest/Dots.jpg"}));
    // Click.wav is listed again although nothing about it changed: written holds every output
    // made, not just the new ones.
    EXPECT_EQ(Builder().Build(false).written,
              (std::vector<std::string>{"Pictures/Forest/Dots.jpg", "Sounds/Click.wav"}));
    EXPECT_FALSE(std::filesystem::exists(root_ / "Out/Pictures/Forest/Dots.png"));
    EXPECT_TRUE(Builder().Build(true).ok());

    // A PNG of the old format left beside the JPEG: the check names the picture.
    std::ofstream(root_ / "Out/Pictures/Forest/Dots.png") << "stale";
    EXPECT_EQ(Builder().Build(true).outdated, (std::vector<std::string>{"Pictures/Forest/Dots.jpg"}));

    // The last two digits are alpha, so the background is fully transparent. The dot of radius 3
    // round (8, 8) does not reach the corner, which makes (0, 0) the pixel reported.
    Write("Source/Pictures/Forest/Dots.picture.json", jpeg("#ffffff00"));
    const BuildReport transparent = Builder().Build(false);
    ASSERT_EQ(transparent.errors.size(), 1u);
    EXPECT_EQ(
        transparent.errors[0],
        "Pictures/Forest/Dots.picture.json: a JPEG picture must be opaque, and the pixel at (0, 0) is not");
    Write("Source/Pictures/Forest/Dots.picture.json", R"({"size": [4, 4], "format": "gif", "shapes": []})");
    const BuildReport unknown = Builder().Build(false);
    ASSERT_EQ(unknown.errors.size(), 1u);
    EXPECT_EQ(unknown.errors[0], "Pictures/Forest/Dots.picture.json: format must be \"png\" or \"jpeg\"");
}

// Thin coloured lines are what the act pictures are full of; halving the colour resolution smears them.
TEST_F(MakeContentBuilder, AJpegPictureKeepsTheColourOfThinLines) {
    // This text closes the JSON object that each picture's own opening part begins, so both files
    // draw the same lines and differ only in format.
    const std::string shapes = R"("shapes": [{"line": [2, 4, 30, 28], "stroke": "#d02020", "strokeWidth": 2},
        {"line": [2, 28, 30, 4], "stroke": "#2040e0", "strokeWidth": 1.5}]})";
    Write("Source/Pictures/Png.picture.json", R"({"size": [32, 32], "background": "#f4f0e0", )" + shapes);
    Write("Source/Pictures/Jpeg.picture.json",
          R"({"size": [32, 32], "background": "#f4f0e0", "format": "jpeg", )" + shapes);
    ASSERT_TRUE(Builder().Build(false).ok());
    const auto read = [this](const char* name) {
        SDL_Surface* rgba = ReadRgba(root_ / "Out/Pictures" / name);
        const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
        std::vector<std::uint8_t> pixels(bytes, bytes + rgba->h * rgba->pitch);
        SDL_FreeSurface(rgba);
        return pixels;
    };
    const std::vector<std::uint8_t> png = read("Png.png");
    const std::vector<std::uint8_t> jpeg = read("Jpeg.jpg");
    ASSERT_EQ(png.size(), jpeg.size());
    int largest = 0;
    for (std::size_t i = 0; i < png.size(); ++i) {
        // Both bytes are promoted to int before the subtraction, so 32 - 240 gives -208 and not a
        // wrapped value.
        largest = std::max(largest, std::abs(png[i] - jpeg[i]));
    }
    // The limit holds for the worst single channel of any pixel, not an average. The red line's
    // green is 32 against the background's 240, so colour smeared out of a thin line would soon
    // pass 40.
    EXPECT_LE(largest, 40);
}

} // namespace
} // namespace Brambleton::Nookfinder::Make
