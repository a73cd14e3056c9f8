#pragma once
// A small seeded random source (SplitMix64) whose sequence is the same on every platform, unlike the
// standard distributions.

#include <cstdint>

namespace Brambleton::Nookfinder::Make {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Range(double from, double to) { return from + (to - from) * Uniform(); }
    // In [0, count).
    std::uint64_t Below(std::uint64_t count) { return count == 0 ? 0 : Next() % count; }

private:
    std::uint64_t state_;
};

} // namespace Brambleton::Nookfinder::Make
