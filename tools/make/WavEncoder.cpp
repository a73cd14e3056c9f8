/*
 * Writes a fixed 44-byte header followed by the samples, appending every field in file order to
 * one byte vector. The sizes in the header come from the sample count, so nothing is patched
 * afterwards.
 */
#include "tools/make/WavEncoder.hpp"

#include <string_view>

namespace Brambleton::Nookfinder::Make {

namespace {

// Lowest byte first, as WAV requires: 0x1234 in two bytes becomes 34 12.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Put(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Put(out, "RIFF");
    // Counts everything after this field: 36 more header bytes plus the data, so 100 samples give
    // 236.
    Put(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4); // size of the format chunk
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // channels
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4); // bytes per second
    Put(out, 2, 2);                                          // bytes per frame
    Put(out, 16, 2);                                         // bits per sample
    Put(out, "data");
    Put(out, dataBytes, 4);
    // Going through uint16_t keeps the bit pattern of negative samples: -2 is stored as FE FF.
    for (std::int16_t sample : samples)
        Put(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

} // namespace Brambleton::Nookfinder::Make
