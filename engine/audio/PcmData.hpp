#pragma once
// Decoded sound: interleaved signed 16-bit samples, the form every clip is kept in once loaded.

#include <cstdint>
#include <vector>

namespace Engine {

struct PcmData {
    std::vector<std::int16_t> samples; // interleaved, channels values per frame
    int channels = 0;
    int frequency = 0; // frames per second
};

} // namespace Engine
