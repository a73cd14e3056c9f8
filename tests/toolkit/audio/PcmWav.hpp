#pragma once
// The bytes of a mono 16-bit PCM WAV file holding a quiet tone, for clips that tests and benchmarks
// write into their content folders.

#include <cmath>
#include <cstdint>
#include <string>

namespace AudioFixtures {

inline std::string PcmWav(float seconds, int frequency = 8000) {
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(frequency));
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int shift = 0; shift < size * 8; shift += 8) {
            bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    };
    bytes += "RIFF";
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(static_cast<std::uint32_t>(frequency), 4);
    put(static_cast<std::uint32_t>(frequency) * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double phase = 2.0 * 3.14159265358979 * 440.0 * frame / frequency;
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::sin(phase) * 1000.0)), 2);
    }
    return bytes;
}

} // namespace AudioFixtures
