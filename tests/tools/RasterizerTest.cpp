/*
 * Fills outlines on an 8 by 8 grid and compares the coverage of single pixels with areas worked
 * out by hand. Coverage gathers the runs that the rasterizer hands to its callback into one flat
 * grid, indexed as y * 8 + x.
 */
#include "tools/make/Rasterizer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Brambleton::Nookfinder::Make {
namespace {

// Coverage of an 8×8 grid after filling the outline.
std::vector<float> Coverage(const std::vector<Polyline>& outline) {
    // Starting from zero makes pixels that no run reports count as uncovered.
    std::vector<float> grid(64, 0.0f);
    Rasterizer rasterizer;
    // Each call brings a run of neighbouring pixels in row y, the first of them at x0.
    rasterizer.Fill(outline, 8, 8, [&](int y, int x0, std::span<const float> row) {
        for (std::size_t i = 0; i < row.size(); ++i)
            grid[y * 8 + x0 + i] = row[i];
    });
    return grid;
}

// The corners run in one fixed direction, which the winding test depends on. The first point is
// not repeated at the end.
Polyline Square(double x0, double y0, double x1, double y1) {
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

TEST(MakeRasterizer, PixelAlignedSquareCoversExactlyItsPixels) {
    const auto grid = Coverage({Square(2, 2, 5, 6)});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 2 && y < 6;
            EXPECT_FLOAT_EQ(grid[y * 8 + x], inside ? 1.0f : 0.0f) << x << "," << y;
        }
    }
}

TEST(MakeRasterizer, EdgesThroughPixelsGiveTheCoveredFraction) {
    struct Case {
        const char* what;
        Polyline shape;
        int x, y;
        float expected;
    };
    // Expected values are areas within one pixel: a left edge at 2.25 leaves 0.75 of pixel 2, and
    // the corner at (2.5, 2.5) leaves 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        {"left edge at a quarter", Square(2.25, 2, 6, 6), 2, 3, 0.75f},
        {"right edge at a third", Square(2, 2, 4.333, 6), 4, 3, 0.333f},
        {"top edge at a half", Square(2, 2.5, 6, 6), 3, 2, 0.5f},
        {"corner of both", Square(2.5, 2.5, 6, 6), 2, 2, 0.25f},
        {"thin sliver inside one pixel", Square(3.25, 1, 3.5, 7), 3, 4, 0.25f},
        {"diagonal halves the pixel", Polyline{{{0, 0}, {8, 0}, {8, 8}}}, 4, 4, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Coverage({c.shape})[c.y * 8 + c.x], c.expected, 0.01f) << c.what;
}

TEST(MakeRasterizer, NonZeroWindingUnitesSameWoundPiecesAndCutsOppositeOnes) {
    Polyline hole = Square(3, 3, 5, 5);
    // Both squares run the same way, so pixel (4, 4) has winding 2 and stays filled. An even-odd
    // rule would empty it.
    const auto united = Coverage({Square(1, 1, 6, 6), hole});
    EXPECT_FLOAT_EQ(united[4 * 8 + 4], 1.0f);

    // Reversed, the inner square counts -1 and cancels the outer one to 0 at (4, 4). Pixel (2, 2)
    // lies outside the hole and keeps its winding.
    std::reverse(hole.points.begin(), hole.points.end());
    const auto cut = Coverage({Square(1, 1, 6, 6), hole});
    EXPECT_FLOAT_EQ(cut[4 * 8 + 4], 0.0f);
    EXPECT_FLOAT_EQ(cut[2 * 8 + 2], 1.0f);
}

TEST(MakeRasterizer, ShapesReachingPastTheCanvasAreClipped) {
    const auto grid = Coverage({Square(-10, -10, 3, 20)});
    EXPECT_FLOAT_EQ(grid[0], 1.0f);
    EXPECT_FLOAT_EQ(grid[7 * 8 + 2], 1.0f);
    EXPECT_FLOAT_EQ(grid[7 * 8 + 3], 0.0f);
}

} // namespace
} // namespace Brambleton::Nookfinder::Make
