// The picture decoder, as a download reaches it: any bytes give RGBA pixels within the limits, or an error
// naming the picture.

#include "engine/render/PictureDecoder.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::PictureLimits& limits = Engine::PictureLimits::Downloaded();
    const Engine::Result<Engine::DecodedPicture> picture =
        Engine::DecodePicture({data, size}, "fuzz.png", limits);
    if (picture) {
        const SDL_Surface& pixels = *picture->pixels;
        const auto count = static_cast<std::uint64_t>(pixels.w) * static_cast<std::uint64_t>(pixels.h);
        if (pixels.format->format != SDL_PIXELFORMAT_RGBA32 || pixels.pitch != pixels.w * 4 ||
            count > limits.maxPixels || picture->opaque != Engine::AllOpaque(pixels)) {
            __builtin_trap();
        }
    } else if (picture.error().rfind("cannot read the picture fuzz.png: ", 0) != 0) {
        __builtin_trap();
    }
    return 0;
}
