/*
 * Encodes an RGBA surface into a PNG or JPEG held in memory and returns the bytes as a vector.
 * Each library allocates its own output buffer, which is copied into the vector and then released
 * with the function that library requires. Failures come back as errors that name the format and
 * the library's reason.
 */
#include "engine/render/PictureEncoder.hpp"

#include <SDL.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace Engine {
namespace {

Error Refuse(const char* format, const std::string& reason) {
    return Fail(std::string("cannot encode a picture as ") + format + ": " + reason);
}

} // namespace

Result<std::vector<std::uint8_t>> EncodePng(const SDL_Surface& pixels) {
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                spng_ctx_free);
    if (context == nullptr) {
        return Refuse("PNG", "no memory for the encoder");
    }
    spng_ctx* png = context.get();
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(pixels.w);
    header.height = static_cast<std::uint32_t>(pixels.h);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    // The rows one after the other: a surface's rows may be padded beyond their pixels.
    const std::size_t row = static_cast<std::size_t>(pixels.w) * 4;
    std::vector<std::uint8_t> packed(row * static_cast<std::size_t>(pixels.h));
    for (int y = 0; y < pixels.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(pixels.pixels) + y * pixels.pitch;
        // Three pixels a row make row = 12, so the third row lands at byte 24 whatever the
        // surface's pitch is.
        std::copy(from, from + row, packed.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    // The output must be chosen before encoding starts. Each later step runs only while code is
    // SPNG_OK, so the first failure is the one reported.
    int code = spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
    if (code == SPNG_OK) {
        code = spng_set_ihdr(png, &header);
    }
    if (code == SPNG_OK) {
        code = spng_encode_image(png, packed.data(), packed.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    }
    if (code != SPNG_OK) {
        return Refuse("PNG", spng_strerror(code));
    }
    std::size_t size = 0;
    // The finished buffer passes to the caller and comes from malloc, hence std::free. On failure
    // it is null and code holds the reason.
    std::unique_ptr<void, decltype(&std::free)> buffer(spng_get_png_buffer(png, &size, &code), std::free);
    if (buffer == nullptr) {
        return Refuse("PNG", spng_strerror(code));
    }
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

Result<std::vector<std::uint8_t>> EncodeJpeg(const SDL_Surface& pixels, int quality) {
    std::unique_ptr<void, decltype(&tjDestroy)> context(tjInitCompress(), tjDestroy);
    if (context == nullptr) {
        return Refuse("JPEG", "no memory for the encoder");
    }
    unsigned char* encoded = nullptr;
    unsigned long size = 0;
    // With encoded null, TurboJPEG allocates the output itself, so tjFree must release it on both
    // paths. The pitch is passed, so padded rows need no packing here. A quality out of range is
    // clamped: 0 becomes 1 and 250 becomes 100.
    if (tjCompress2(context.get(), static_cast<const unsigned char*>(pixels.pixels), pixels.w, pixels.pitch,
                    pixels.h, TJPF_RGBA, &encoded, &size, TJSAMP_420, std::clamp(quality, 1, 100),
                    TJFLAG_ACCURATEDCT) != 0) {
        tjFree(encoded);
        return Refuse("JPEG", tjGetErrorStr2(context.get()));
    }
    std::vector<std::uint8_t> bytes(encoded, encoded + size);
    tjFree(encoded);
    return bytes;
}

} // namespace Engine
