#pragma once
// The process-wide seeded uniform random source; a fixed algorithm, so a seed replays the same run anywhere.

#include <cstdint>

namespace Engine {

class Random {
public:
    // Restarts the sequence; the same seed gives the same numbers on every machine.
    static void InitState(std::uint64_t seed);
    static std::uint64_t Seed();

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform between the two bounds, both included (either order).
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
};

} // namespace Engine
