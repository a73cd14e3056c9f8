#pragma once
// Reads a RIFF/WAVE file of uncompressed PCM (8 or 16 bits, mono or stereo).

#include "engine/audio/PcmData.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <span>

namespace Engine {

// Errors say what is wrong with the data; the caller adds the file name.
Result<PcmData> DecodeWav(std::span<const std::uint8_t> bytes);

} // namespace Engine
