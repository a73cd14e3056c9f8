#pragma once
// The one reader of picture files, for the content, downloads and packages alike: PNG (libspng) and JPEG
// (TurboJPEG), told apart by their signatures, decoded straight to RGBA. Every size is checked against
// the caller's limits before a pixel buffer exists, and whatever the decoders object to (a cut file, a bad
// checksum, a warning) ends the decoding with one message that names the picture.

#include "engine/core/Result.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct SDL_Surface;

namespace Engine {

struct PictureLimits {
    std::size_t maxBytes;
    std::uint32_t maxSide;
    std::uint64_t maxPixels;

    // The content's own pictures: the largest shipped (an act's 2560 × 1440 background) with room to grow.
    static const PictureLimits& Content();
    // Pictures from a server or a package (a stamp, a button): far smaller, since anyone can offer one.
    static const PictureLimits& Downloaded();
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct DecodedPicture {
    // RGBA bytes (SDL_PIXELFORMAT_RGBA32), rows from the top, each exactly four bytes a pixel wide.
    SurfacePtr pixels;
    // Every pixel fully covers what lies beneath.
    bool opaque = false;
};

// Every pixel of RGBA pixels (SDL_PIXELFORMAT_RGBA32) fully covers what lies beneath.
bool AllOpaque(const SDL_Surface& pixels);

// Touch nothing shared, so they may run on a worker thread. `name` is used in messages.
Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> bytes, const std::string& name,
                                     const PictureLimits& limits);
Result<DecodedPicture> DecodePictureFile(const std::filesystem::path& file, const PictureLimits& limits);

} // namespace Engine
