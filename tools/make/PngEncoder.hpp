#pragma once
// Canvas or RGBA pixels → PNG bytes (RGBA, 8 bits a channel) through libpng.

#include "engine/core/Result.hpp"
#include "tools/make/Canvas.hpp"
#include "tools/make/Pixels.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

Engine::Result<std::vector<std::uint8_t>> EncodePng(const Canvas& canvas);
Engine::Result<std::vector<std::uint8_t>> EncodePng(const Pixels& image);

} // namespace Brambleton::Nookfinder::Make
