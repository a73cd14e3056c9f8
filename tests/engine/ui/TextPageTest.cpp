// Pictures of small texts packed onto shared pages.

#include "engine/ui/TextPage.hpp"
#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::TextPage;

// A picture of opaque white, as big as asked.
SDL_Surface* Block(int width, int height) {
    // The format has to be RGBA32, since AlphaAt reads fixed bytes; a border pixel can only read 0
    // if the page left it clear, as every pixel here has alpha 255.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 255, 255, 255));
    return pixels;
}

// RGBA32 fixes the byte order in memory whatever the machine, so alpha is byte 3 of each 4-byte
// pixel. Rows are stepped by pitch, which may exceed width * 4: with a pitch of 400, pixel (2, 1)
// has its alpha at 400 + 8 + 3 = 411.
Uint8 AlphaAt(const SDL_Surface* pixels, int x, int y) {
    return static_cast<const Uint8*>(pixels->pixels)[y * pixels->pitch + x * 4 + 3];
}

// Half-open: the column at x + w and the row at y + h are already outside, so they count as
// border.
bool Inside(const SDL_Rect& area, int x, int y) {
    return x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
}

TEST(TextPageTest, AFullPageOpensASecondAndEachPictureKeepsAClearBorder) {
    // Pages are shared by the whole process and the counts below are absolute, so a region still
    // held elsewhere would shift them all.
    ASSERT_EQ(TextPage::PageCount(), 0) << "no text is left over";
    // Blocks two to a shelf, four shelves to a page (each with its border).
    const int width = TextPage::kSide / 2 - 2 * TextPage::kBorder;
    // Two widths with borders fill at most kSide, and the extra 1 leaves at least four rows spare
    // below four shelves, too few for a ninth block.
    const int height = TextPage::kSide / 4 - 2 * TextPage::kBorder - 1;
    std::vector<TextPage::Region> regions;
    for (int block = 0; block < 8; ++block) {
        regions.push_back(TextPage::Place(Block(width, height)));
        EXPECT_EQ(regions.back().texture(), regions.front().texture()) << block;
    }
    EXPECT_EQ(TextPage::PageCount(), 1);

    // Inside each region every pixel is the picture's; around it, kBorder pixels stay transparent.
    const SDL_Surface* page = regions.front().texture()->surface();
    ASSERT_EQ(page->w, TextPage::kSide);
    int wrong = 0;
    for (const TextPage::Region& region : regions) {
        const SDL_Rect& area = region.area();
        EXPECT_EQ(area.w, width);
        EXPECT_EQ(area.h, height);
        const int b = TextPage::kBorder;
        // The ring is the area grown by the border on all sides, so it covers the picture too; the
        // four asserts keep the reads below on the page.
        const SDL_Rect ring{area.x - b, area.y - b, area.w + 2 * b, area.h + 2 * b};
        ASSERT_GE(ring.x, 0);
        ASSERT_GE(ring.y, 0);
        ASSERT_LE(ring.x + ring.w, TextPage::kSide);
        ASSERT_LE(ring.y + ring.h, TextPage::kSide);
        for (int y = ring.y; y < ring.y + ring.h; ++y) {
            for (int x = ring.x; x < ring.x + ring.w; ++x) {
                wrong += AlphaAt(page, x, y) != (Inside(area, x, y) ? 255 : 0) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of a region or its border that are not as placed";

    TextPage::Region ninth = TextPage::Place(Block(width, height));
    EXPECT_NE(ninth.texture(), regions.front().texture()) << "the full page left as it was";
    EXPECT_EQ(TextPage::PageCount(), 2);
    // Assigning an empty region gives the space back, and this was the second page's only picture.
    ninth = {};
    EXPECT_EQ(TextPage::PageCount(), 1) << "a page with nothing on it is let go";
    regions.clear();
    EXPECT_EQ(TextPage::PageCount(), 0);
}

TEST(TextPageTest, AGivenBackRegionIsUsedAgain) {
    TextPage::Region first = TextPage::Place(Block(60, 20));
    // The second region keeps the page alive while the first is given back; without it the page
    // would be let go and there would be no gap to fill.
    TextPage::Region second = TextPage::Place(Block(60, 20));
    const SDL_Rect freed = first.area();
    const Engine::Texture* page = first.texture();
    const std::uint32_t revision = page->revision();
    first = {};
    // At 50 by 20 it fits the freed 60 by 20 place, so it should land on the same corner.
    const TextPage::Region third = TextPage::Place(Block(50, 20));
    EXPECT_EQ(third.texture(), page);
    EXPECT_EQ(third.area().x, freed.x);
    EXPECT_EQ(third.area().y, freed.y);
    EXPECT_GT(page->revision(), revision) << "targets upload the page again";
    // Texture coordinates of the region, from the page's lower left.
    const Engine::Rect uv = third.uv();
    const float side = TextPage::kSide;
    EXPECT_FLOAT_EQ(uv.x, static_cast<float>(freed.x) / side);
    // Areas count rows from the top and uv from the bottom, so the lower edge, 20 rows below
    // freed.y, gives uv.y. On a side of 200 with freed.y at 0 that is 1 - 20 / 200 = 0.9.
    EXPECT_FLOAT_EQ(uv.y, 1.0f - static_cast<float>(freed.y + 20) / side);
    EXPECT_FLOAT_EQ(uv.width, 50.0f / side);
    EXPECT_FLOAT_EQ(uv.height, 20.0f / side);
}

TEST(TextPageTest, APictureTooLargeForAPageKeepsATextureOfItsOwn) {
    const TextPage::Region large = TextPage::Place(Block(TextPage::kSide + 10, 30));
    ASSERT_NE(large.texture(), nullptr);
    EXPECT_EQ(large.texture()->width(), TextPage::kSide + 10);
    // The count stays 0 while the region is still held, so its texture is no page, and its uv
    // spans the whole picture.
    EXPECT_EQ(TextPage::PageCount(), 0);
    const Engine::Rect uv = large.uv();
    EXPECT_EQ(uv.x, 0.0f);
    EXPECT_EQ(uv.y, 0.0f);
    EXPECT_EQ(uv.width, 1.0f);
    EXPECT_EQ(uv.height, 1.0f);
}

} // namespace
