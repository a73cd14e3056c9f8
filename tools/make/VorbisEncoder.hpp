#pragma once
// 16-bit mono PCM samples → the bytes of an Ogg Vorbis file. The same samples always give the same bytes
// (with the same libvorbis): the stream's serial number is fixed and the encoder draws no random numbers.

#include "engine/core/Result.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

// `quality` is Vorbis's own scale, -0.1 (smallest) to 1 (best).
Engine::Result<std::vector<std::uint8_t>> EncodeVorbis(const std::vector<std::int16_t>& samples,
                                                       int sampleRate, float quality);

} // namespace Brambleton::Nookfinder::Make
