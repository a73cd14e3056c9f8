#pragma once
// Decodes a whole Ogg Vorbis file to 16-bit PCM.

#include "engine/audio/PcmData.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <span>

namespace Engine {

// Errors say what is wrong with the data; the caller adds the file name.
Result<PcmData> DecodeVorbis(std::span<const std::uint8_t> bytes);

} // namespace Engine
