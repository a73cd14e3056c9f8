// The Ogg Vorbis decoder: any bytes give samples or an error.

#include "engine/audio/VorbisDecoder.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)Engine::DecodeVorbis({data, size});
    return 0;
}
