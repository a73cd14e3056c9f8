#pragma once
// Canvas → PNG bytes (RGBA, 8 bits a channel) through SDL2_image.

#include "engine/core/Result.hpp"
#include "tools/make/Canvas.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

Engine::Result<std::vector<std::uint8_t>> EncodePng(const Canvas& canvas);

} // namespace Brambleton::Nookfinder::Make
