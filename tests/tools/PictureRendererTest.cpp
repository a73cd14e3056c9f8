/*
 * Renders small picture descriptions given as JSON text and checks single pixels whose colours can
 * be worked out by hand. Render parses the text and returns a canvas, and PixelOf reads one pixel
 * from it as four integers. The last test calls the renderer directly, because it expects errors
 * instead of a canvas.
 */
#include "tools/make/PictureRenderer.hpp"

#include <gtest/gtest.h>

namespace Brambleton::Nookfinder::Make {
namespace {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Lets a failed comparison print the channels as numbers. It has to stay in the same namespace as
// Rgba for GoogleTest to find it.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Pixels are stored row by row with four bytes each. On a canvas 10 wide, (3, 3) starts at byte (3
// * 10 + 3) * 4 = 132.
Rgba PixelOf(const Canvas& canvas, int x, int y) {
    const auto bytes = canvas.ToRgba8();
    const std::size_t i = (static_cast<std::size_t>(y) * canvas.width() + x) * 4;
    return {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
}

// ASSERT macros need a function returning void, so a failed render is recorded with EXPECT and a
// one-pixel canvas is returned in place of the missing one.
Canvas Render(const char* json) {
    PictureRenderer renderer(std::filesystem::temp_directory_path());
    auto canvas = renderer.Render(nlohmann::json::parse(json), "test.picture.json");
    EXPECT_TRUE(canvas.ok()) << (canvas.ok() ? "" : canvas.error());
    return canvas.ok() ? std::move(*canvas) : Canvas(1, 1);
}

TEST(MakePictureRenderer, SolidSquareWithOpacityOverTransparency) {
    // The rectangle is x, y, width, height and covers pixels 2 to 5, so 6 is already outside.
    // Opacity goes into alpha alone, 0.5 * 255 rounded to 128, and the colour is not darkened by
    // it.
    const Canvas canvas = Render(R"({"size": [10, 10], "shapes": [
        {"rect": [2, 2, 4, 4], "fill": "#ff8000", "opacity": 0.5}]})");
    EXPECT_EQ(PixelOf(canvas, 3, 3), (Rgba{255, 128, 0, 128}));
    EXPECT_EQ(PixelOf(canvas, 1, 3), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(PixelOf(canvas, 6, 3), (Rgba{0, 0, 0, 0}));
}

TEST(MakePictureRenderer, HalfCoveredEdgePixelBlendsWithTheBackground) {
    // The left edge at 2.5 covers half of pixel 2. White over black then gives 127.5, rounded to
    // 128.
    const Canvas canvas = Render(R"({"size": [10, 10], "background": "#000000", "shapes": [
        {"rect": [2.5, 0, 5, 10], "fill": "#ffffff"}]})");
    EXPECT_EQ(PixelOf(canvas, 2, 5), (Rgba{128, 128, 128, 255}));
    EXPECT_EQ(PixelOf(canvas, 4, 5), (Rgba{255, 255, 255, 255}));
}

TEST(MakePictureRenderer, LinearGradientReachesItsEndColoursAtItsEnds) {
    // Colours are taken at pixel centres. An axis from 0.5 to 100.5 therefore puts pixel 0 exactly
    // at the start, pixel 50 at the middle and pixel 100 at the end.
    const Canvas canvas = Render(R"({"size": [101, 1], "shapes": [
        {"rect": [0, 0, 101, 1], "fill": {"linear": [0.5, 0, 100.5, 0], "stops": ["#ff0000", "#0000ff"]}}]})");
    EXPECT_EQ(PixelOf(canvas, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(canvas, 50, 0), (Rgba{128, 0, 128, 255}));
    EXPECT_EQ(PixelOf(canvas, 100, 0), (Rgba{0, 0, 255, 255}));
}

TEST(MakePictureRenderer, GroupTransformsAndPaletteOverridesReachTheShapes) {
    // Scaling comes before the move: the square 0 to 2 grows to 0 to 4 and lands on x 10 to 14, y
    // 4 to 8. Pixel (13, 7) is its last one and x = 14 lies outside.
    const Canvas canvas = Render(R"({"size": [20, 20], "palette": {"leaf": "#00ff00"}, "shapes": [
        {"group": [{"rect": [0, 0, 2, 2], "fill": "$leaf"}], "at": [10, 4], "scale": 2}]})");
    EXPECT_EQ(PixelOf(canvas, 13, 7), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelOf(canvas, 14, 7), (Rgba{0, 0, 0, 0}));
}

TEST(MakePictureRenderer, FaultsAreNamedByFileAndPlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    // In the first case the circle without a fill is accepted, so the fault is in shapes[1]. In
    // the path case, "L" has its x but no y.
    const Case cases[] = {
        {R"({"size": [4, 4], "shapes": [{"circle": [1, 1, 1]}, {"circle": [1, 1, 1], "fill": "red"}]})",
         "test.picture.json: shapes[1].fill must be a colour"},
        {R"({"size": [4, 4], "shapes": [{"circle": [1, 1], "fill": "#fff"}]})",
         "test.picture.json: shapes[0].circle must hold 3 numbers"},
        {R"({"size": [4, 4], "shapes": [{"group": [{"rect": [0, 0, 1, 1], "fil": "#fff"}]}]})",
         "test.picture.json: shapes[0].group[0] has an unknown member \"fil\""},
        {R"({"size": [4, 4], "shapes": [{"rect": [0, 0, 1, 1], "fill": "$sky"}]})",
         "shapes[0].fill names the colour \"sky\", which no palette holds"},
        {R"({"size": [4, 4], "shapes": [{"path": "M 0 0 L 1", "fill": "#fff"}]})",
         "shapes[0].path expected a number"},
        {R"({"size": [4, 4], "shapes": [{"use": "Missing.figure.json"}]})",
         "shapes[0].use (Missing.figure.json)"},
        {R"({"size": [0, 4], "shapes": []})", "size must be whole numbers"},
    };
    for (const Case& c : cases) {
        PictureRenderer renderer(std::filesystem::temp_directory_path());
        auto result = renderer.Render(nlohmann::json::parse(c.json), "test.picture.json");
        ASSERT_FALSE(result.ok()) << c.json;
        // A search for part of the text lets a case leave out the file name or the detail that
        // follows.
        EXPECT_NE(result.error().find(c.message), std::string::npos) << result.error();
    }
}

} // namespace
} // namespace Brambleton::Nookfinder::Make
