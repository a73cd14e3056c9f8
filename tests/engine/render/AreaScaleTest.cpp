/*
 * Shrinks small pictures with ScaleByArea and compares each resulting pixel with a mean worked out
 * by hand. A case gives the source pixels, the part to take and the new size; the test copies the
 * pixels into an SDL surface, scales it and reads the result back row by row.
 */
#include "engine/render/AreaScale.hpp"
#include "engine/math/Color.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Engine;

namespace {

// Both pixel lists are in row order and are indexed without a check, so `pixels` needs width *
// height entries and `expected` needs toWidth * toHeight.
struct Case {
    const char* name;
    int width, height;
    std::vector<Color32> pixels; // rows top first
    SDL_Rect part;
    int toWidth, toHeight;
    std::vector<Color32> expected;
};

// Colours are compared to within one step of rounding.
bool Near(Color32 a, Color32 b) {
    // One step of slack accepts either rounding of a half: 255 * 2 / 4 is 127.5, which may come
    // out as 127 or 128.
    const auto close = [](int x, int y) { return std::abs(x - y) <= 1; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

class AreaScaleTest : public ::testing::TestWithParam<Case> {};

TEST_P(AreaScaleTest, EachNewPixelIsTheMeanOfWhatItCovers) {
    const Case& test = GetParam();
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, test.width, test.height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(picture, nullptr);
    // Copied row by row because a surface's pitch may be larger than width * 4. RGBA32 stores its
    // bytes in r, g, b, a order on every platform, which is what lets a Color32 be copied as it
    // is.
    for (int row = 0; row < test.height; ++row) {
        std::memcpy(static_cast<Uint8*>(picture->pixels) + row * picture->pitch,
                    &test.pixels[row * test.width], test.width * 4);
    }
    SDL_Surface* shrunk = ScaleByArea(*picture, test.part, test.toWidth, test.toHeight);
    ASSERT_NE(shrunk, nullptr);
    ASSERT_EQ(shrunk->w, test.toWidth);
    ASSERT_EQ(shrunk->h, test.toHeight);
    for (int row = 0; row < test.toHeight; ++row) {
        for (int column = 0; column < test.toWidth; ++column) {
            Color32 seen;
            std::memcpy(&seen, static_cast<const Uint8*>(shrunk->pixels) + row * shrunk->pitch + column * 4,
                        4);
            const Color32 expected = test.expected[row * test.toWidth + column];
            // The channels are printed as int because a byte would be streamed as a character.
            EXPECT_TRUE(Near(seen, expected))
                << "(" << column << ", " << row << "): " << int{seen.r} << " " << int{seen.g} << " "
                << int{seen.b} << " " << int{seen.a} << ", expected " << int{expected.r} << " "
                << int{expected.g} << " " << int{expected.b} << " " << int{expected.a};
        }
    }
    // The scaled surface is separate from the source, and the test frees both.
    SDL_FreeSurface(shrunk);
    SDL_FreeSurface(picture);
}

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

INSTANTIATE_TEST_SUITE_P(
    Pictures, AreaScaleTest,
    ::testing::Values(
        Case{"HalfOfFourColours",
             2,
             2,
             {kRed, kGreen, kBlue, kWhite},
             {0, 0, 2, 2},
             1,
             1,
             {{128, 128, 128, 255}}},
        // Three to two: each new pixel takes one old pixel whole and half of the middle one.
        Case{"ThreeToTwo",
             3,
             1,
             {{0, 0, 0, 255}, {90, 0, 0, 255}, {180, 0, 0, 255}},
             {0, 0, 3, 1},
             2,
             1,
             {{30, 0, 0, 255}, {150, 0, 0, 255}}},
        // A transparent pixel's colour does not darken or tint the edge of what is opaque.
        Case{"TransparentNeverBleeds", 2, 1, {kRed, {0, 255, 0, 0}}, {0, 0, 2, 1}, 1, 1, {{255, 0, 0, 128}}},
        Case{"AllTransparent", 2, 1, {{9, 9, 9, 0}, {200, 7, 7, 0}}, {0, 0, 2, 1}, 1, 1, {{0, 0, 0, 0}}},
        // Only the part asked for: the lower right quarter of a 4 x 4 picture.
        Case{"APart",
             4,
             4,
             {kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue,
              kWhite},
             {2, 2, 2, 2},
             1,
             1,
             {{64, 64, 255, 255}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
