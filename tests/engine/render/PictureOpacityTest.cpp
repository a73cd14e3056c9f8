// Whether a decoded picture may be copied without blending: layouts that cannot hold transparency
// (a JPEG, an RGB PNG) are opaque without a look at their pixels; every other layout is scanned.

#include "support/TempContent.hpp"

#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Every pixel is opaque but the last in row order, (7, 7), which takes alpha, so a scan that stops
// early would call a see-through picture opaque. In a format without an alpha channel SDL_MapRGBA
// drops the alpha. The caller frees the surface.
SDL_Surface* Filled(Uint32 format, Uint8 alpha) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, format);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 120, 200, 255));
    const SDL_Rect corner{7, 7, 1, 1};
    // SDL_FillRect stores the value without blending, so an alpha of 0 or 254 reaches the pixel as
    // given.
    SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 40, 120, 200, alpha));
    return surface;
}

// Two colours in a palette, the second one see-through when `clear`.
SDL_Surface* Paletted(bool clear) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colours[] = {{40, 120, 200, 255}, {250, 250, 250, static_cast<Uint8>(clear ? 0 : 255)}};
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
    // On an indexed surface the fill value is a palette index: 0 covers the square with the first
    // colour, then 1 puts the second in the corner, the one pixel that decides.
    SDL_FillRect(surface, nullptr, 0);
    const SDL_Rect corner{7, 7, 1, 1};
    SDL_FillRect(surface, &corner, 1);
    return surface;
}

TEST(PictureOpacityTest, OnlyPicturesWithoutATransparentPixelAreOpaque) {
    struct Case {
        const char* name;
        std::function<SDL_Surface*()> make;
        bool jpeg;
        bool opaque;
    };
    // The alpha of 254 pins the threshold: a single pixel one step below full already makes the
    // picture not opaque.
    const Case cases[] = {
        {"rgba.png", [] { return Filled(SDL_PIXELFORMAT_RGBA32, 255); }, false, true},
        {"rgba-hole.png", [] { return Filled(SDL_PIXELFORMAT_RGBA32, 0); }, false, false},
        {"rgba-faint.png", [] { return Filled(SDL_PIXELFORMAT_RGBA32, 254); }, false, false},
        {"rgb.png", [] { return Filled(SDL_PIXELFORMAT_RGB888, 255); }, false, true},
        {"palette.png", [] { return Paletted(false); }, false, true},
        {"palette-clear.png", [] { return Paletted(true); }, false, false},
        {"photo.jpg", [] { return Filled(SDL_PIXELFORMAT_RGB888, 255); }, true, true},
    };
    TestSupport::TempContent content;
    for (const Case& each : cases) {
        SDL_Surface* surface = each.make();
        ASSERT_NE(surface, nullptr) << each.name;
        const std::string file = (content.root() / each.name).string();
        const int saved =
            each.jpeg ? IMG_SaveJPG(surface, file.c_str(), 90) : IMG_SavePNG(surface, file.c_str());
        // Freed before the save is checked, since a failing ASSERT_EQ leaves the test at once.
        SDL_FreeSurface(surface);
        ASSERT_EQ(saved, 0) << each.name << ": " << IMG_GetError();
        Engine::Result<std::unique_ptr<Engine::Texture>> texture = Engine::Texture::Load(file);
        ASSERT_TRUE(texture) << texture.error();
        EXPECT_EQ((*texture)->opaque(), each.opaque) << each.name;
        EXPECT_EQ((*texture)->width(), 8) << each.name;
    }
}

} // namespace
