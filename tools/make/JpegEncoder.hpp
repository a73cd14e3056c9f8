#pragma once
// Canvas → JPEG bytes through libjpeg, for opaque pictures whose PNG is slow to decode (the act
// backgrounds). Colour keeps its full resolution: the usual halving blurs the colour of thin outlines.

#include "engine/core/Result.hpp"
#include "tools/make/Canvas.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

// The quality at which the act pictures look as their PNGs do (mean difference under one level in
// 255, the largest about a tenth of the range, at the edges of ink lines).
constexpr int kJpegQuality = 95;

// Fails when a pixel is not fully opaque: JPEG keeps no transparency.
Engine::Result<std::vector<std::uint8_t>> EncodeJpeg(const Canvas& canvas, int quality = kJpegQuality);

} // namespace Brambleton::Nookfinder::Make
