/*
 * Makes test audio in memory, with no files or devices involved. SineTone fills a PcmData with
 * 16-bit samples, and WavBytes turns any such data into the bytes of a WAV file, so a decoder's
 * result can be compared with the samples it came from.
 */
#pragma once
// Sounds made by the tests: sine tones as PCM and as the bytes of a WAV file.

#include "engine/audio/PcmData.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace EngineTests {

inline Engine::PcmData SineTone(float hertz, float seconds, int channels = 1, int frequency = 44100) {
    Engine::PcmData pcm{{}, channels, frequency};
    // The fraction of a frame is cut off. At 44100 Hz, 0.5 seconds gives 22050 frames, and with
    // two channels 44100 samples.
    const int frames = static_cast<int>(seconds * static_cast<float>(frequency));
    for (int frame = 0; frame < frames; ++frame) {
        const double phase = 2.0 * std::numbers::pi * hertz * frame / frequency;
        const auto value = static_cast<std::int16_t>(std::lround(16000.0 * std::sin(phase)));
        for (int channel = 0; channel < channels; ++channel) {
            pcm.samples.push_back(value);
        }
    }
    return pcm;
}

// A canonical PCM WAV file; 8-bit files store each sample as unsigned around 128.
inline std::string WavBytes(const Engine::PcmData& pcm, int bits) {
    std::string bytes;
    // Appends the low bytes first, as RIFF requires: put(16, 4) adds 10 00 00 00 in hex.
    auto put = [&bytes](std::uint32_t value, int count) {
        for (int index = 0; index < count; ++index) {
            bytes.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
        }
    };
    const auto bytesPerSample = static_cast<std::uint32_t>(bits / 8);
    const auto dataSize = static_cast<std::uint32_t>(pcm.samples.size()) * bytesPerSample;
    const auto channels = static_cast<std::uint32_t>(pcm.channels);
    const auto rate = static_cast<std::uint32_t>(pcm.frequency);
    bytes += "RIFF";
    // RIFF counts what follows its first 8 bytes: the 44-byte header less 8, plus the samples.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * bytesPerSample, 4);
    put(channels * bytesPerSample, 2);
    put(static_cast<std::uint32_t>(bits), 2);
    bytes += "data";
    put(dataSize, 4);
    for (const std::int16_t sample : pcm.samples) {
        if (bits == 8) {
            // Bits must be 8 or 16. Here -32768 becomes 0 and 32767 becomes 255.
            put(static_cast<std::uint32_t>(sample / 256 + 128), 1);
        } else {
            put(static_cast<std::uint16_t>(sample), 2);
        }
    }
    return bytes;
}

} // namespace EngineTests
