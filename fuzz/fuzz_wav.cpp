// The WAV decoder: any bytes give samples or an error.

#include "engine/audio/WavDecoder.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::Result<Engine::PcmData> pcm = Engine::DecodeWav({data, size});
    if (pcm && pcm->channels != 0 && pcm->samples.size() % static_cast<std::size_t>(pcm->channels) != 0) {
        __builtin_trap();
    }
    return 0;
}
