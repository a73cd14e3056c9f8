// Whether a decoded picture may be copied without blending: layouts that cannot hold transparency
// (a JPEG, an RGB PNG) are opaque without a look at their pixels; every other layout is scanned.

#include "support/TempContent.hpp"

#include "engine/io/FileIO.hpp"
#include "engine/render/PictureEncoder.hpp"
#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <spng.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int kSide = 8;

// A PNG of 8 x 8 pixels in one layout (the engine itself writes only RGBA), every pixel `fill` but the
// last one, `corner`; pixels are as many bytes as the layout has channels.
std::vector<std::uint8_t> Png(std::uint8_t colourType, std::vector<std::uint8_t> fill,
                              std::vector<std::uint8_t> corner, const spng_plte* palette = nullptr,
                              const spng_trns* transparency = nullptr) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < kSide * kSide; ++i) {
        // Pixels 0 to 62 take the fill and pixel 63 the corner, so a scan that stops before the
        // end would miss a transparent corner.
        const auto& pixel = i + 1 < kSide * kSide ? fill : corner;
        pixels.insert(pixels.end(), pixel.begin(), pixel.end());
    }
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    // Has to be set before encoding: the encoder then keeps its output in memory, where
    // spng_get_png_buffer finds it.
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // Eight bits per channel, so a pixel is four bytes in RGBA, three in RGB and one, the palette
    // index, in an indexed picture.
    spng_ihdr header{kSide, kSide, 8, colourType, 0, 0, 0};
    spng_set_ihdr(png.get(), &header);
    if (palette != nullptr) {
        // The cast is needed because spng's setters take pointers to non-const.
        spng_set_plte(png.get(), const_cast<spng_plte*>(palette));
    }
    if (transparency != nullptr) {
        spng_set_trns(png.get(), const_cast<spng_trns*>(transparency));
    }
    // SPNG_FMT_PNG says that the pixels are already in the header's own layout, so nothing is
    // converted; finalizing writes the chunk that ends the file.
    EXPECT_EQ(spng_encode_image(png.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE),
              0);
    std::size_t size = 0;
    int error = 0;
    // The caller owns the buffer spng hands over and must release it with free, hence the deleter.
    // The bytes are copied into the returned vector before that happens.
    std::unique_ptr<void, decltype(&std::free)> bytes(spng_get_png_buffer(png.get(), &size, &error),
                                                      std::free);
    const auto* from = static_cast<const std::uint8_t*>(bytes.get());
    return {from, from + size};
}

// A failed encoding gives an empty vector, which then shows up as a failed load in the test.
std::vector<std::uint8_t> Jpeg() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 120, 200, 255));
    Engine::Result<std::vector<std::uint8_t>> bytes = Engine::EncodeJpeg(*surface, 90);
    SDL_FreeSurface(surface);
    return bytes ? *bytes : std::vector<std::uint8_t>();
}

TEST(PictureOpacityTest, OnlyPicturesWithoutATransparentPixelAreOpaque) {
    // The fourth number of both entries is 0, yet palette.png is expected to be opaque:
    // transparency in an indexed picture comes from the trns chunk alone.
    const spng_plte palette{2, {{40, 120, 200, 0}, {250, 250, 250, 0}}};
    // Two alpha values, one for each palette index: index 0 is solid and index 1 clear. As the
    // corner pixel uses index 1, one pixel of the 64 is transparent.
    const spng_trns clearSecond{0, 0, 0, 0, 2, {255, 0}};
    const spng_trns solidSecond{0, 0, 0, 0, 2, {255, 255}};
    struct Case {
        const char* name;
        // A function and not the bytes themselves, so a picture is encoded when its row is
        // reached.
        std::function<std::vector<std::uint8_t>()> make;
        bool opaque;
    };
    const Case cases[] = {
        {"rgba.png",
         [] {
             // The layout has an alpha channel, but it is 255 in all 64 pixels, so the scan finds
             // the picture opaque.
             return Png(SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, {40, 120, 200, 255}, {1, 2, 3, 255});
         },
         true},
        {"rgba-hole.png",
         [] {
             return Png(SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, {40, 120, 200, 255}, {1, 2, 3, 0});
         },
         false},
        {"rgba-faint.png",
         [] {
             // One step below full alpha is enough to need blending: opaque means exactly 255.
             return Png(SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, {40, 120, 200, 255}, {1, 2, 3, 254});
         },
         false},
        {"rgb.png",
         [] {
             return Png(SPNG_COLOR_TYPE_TRUECOLOR, {40, 120, 200}, {1, 2, 3});
         },
         true},
        {"palette.png", [&] { return Png(SPNG_COLOR_TYPE_INDEXED, {0}, {1}, &palette); }, true},
        {"palette-solid.png", [&] { return Png(SPNG_COLOR_TYPE_INDEXED, {0}, {1}, &palette, &solidSecond); },
         true},
        {"palette-clear.png", [&] { return Png(SPNG_COLOR_TYPE_INDEXED, {0}, {1}, &palette, &clearSecond); },
         false},
        {"photo.jpg", Jpeg, true},
    };
    TestSupport::TempContent content;
    for (const Case& each : cases) {
        const std::filesystem::path file = content.root() / each.name;
        ASSERT_TRUE(Engine::WriteAllBytesAtomic(file, each.make())) << each.name;
        Engine::Result<std::unique_ptr<Engine::Texture>> texture = Engine::Texture::Load(file);
        ASSERT_TRUE(texture) << texture.error();
        EXPECT_EQ((*texture)->opaque(), each.opaque) << each.name;
        EXPECT_EQ((*texture)->width(), kSide) << each.name;
    }
}

} // namespace
