#pragma once
// Decoded sound: interleaved signed 16-bit samples, the form every clip is kept in once loaded.

#include <cstdint>
#include <vector>

namespace Engine {

struct PcmData {
    std::vector<std::int16_t> samples; // interleaved, channels values per frame
    int channels = 0;
    int frequency = 0; // frames per second
    // The data ended before the length its file stated; the samples are those that were there.
    bool truncated = false;
};

} // namespace Engine
