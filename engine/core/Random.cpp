#include "engine/core/Random.hpp"

#include <cmath>

namespace Engine {
namespace {

// PCG32 (XSH RR variant, O'Neill 2014): 64-bit state, 32-bit output, small and well distributed.
constexpr std::uint64_t multiplier = 6364136223846793005ULL;
constexpr std::uint64_t increment = 1442695040888963407ULL;

struct Generator {
    std::uint64_t seed = 1;
    std::uint64_t state = 0;
    bool seeded = false;
};

Generator generator;

std::uint32_t Next() {
    if (!generator.seeded) {
        Random::InitState(generator.seed);
    }
    const std::uint64_t old = generator.state;
    generator.state = old * multiplier + increment;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
}

// Uniform in [0, bound) without modulo bias (Lemire's multiply-and-reject).
std::uint32_t Below(std::uint32_t bound) {
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0U - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Next()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32U);
}

} // namespace

void Random::InitState(std::uint64_t seed) {
    generator.seed = seed;
    generator.state = 0;
    generator.seeded = true;
    Next();
    generator.state += seed;
    Next();
}

std::uint64_t Random::Seed() {
    return generator.seed;
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets 1 itself come out.
    constexpr float scale = 1.0F / static_cast<float>((1U << 24U) - 1U);
    return static_cast<float>(Next() >> 8U) * scale;
}

float Random::Range(float minInclusive, float maxInclusive) {
    // std::lerp is exact at both ends and monotonic, so the bounds are reachable and never overshot.
    return std::lerp(minInclusive, maxInclusive, value());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

} // namespace Engine
