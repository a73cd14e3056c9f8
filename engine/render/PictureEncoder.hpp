#pragma once
// RGBA pixels as the bytes of a PNG file (libspng) or of a JPEG file (TurboJPEG): the writer beside the one
// picture reader, for screenshots and for pictures kept after a download.

#include "engine/core/Result.hpp"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace Engine {

// `pixels` are RGBA bytes (SDL_PIXELFORMAT_RGBA32), rows from the top.
Result<std::vector<std::uint8_t>> EncodePng(const SDL_Surface& pixels);
// JPEG keeps no transparency; `quality` is from 1 to 100.
constexpr int kJpegQuality = 75;
Result<std::vector<std::uint8_t>> EncodeJpeg(const SDL_Surface& pixels, int quality = kJpegQuality);

} // namespace Engine
