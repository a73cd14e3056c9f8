#pragma once
// 16-bit mono PCM samples → the bytes of a WAV file.

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace Brambleton::Nookfinder::Make
