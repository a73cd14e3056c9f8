/*
 * Makes repeatable noise from coordinates and a seed alone, with no stored table: Lattice hashes
 * grid corners, ValueNoise blends the four around a point, and FractalNoise sums that at several
 * scales.
 */
#include "tools/make/Noise.hpp"

#include <cmath>

namespace Brambleton::Nookfinder::Make {

namespace {

double Lattice(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                      static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFFu) / static_cast<double>(0xFFFFFF);
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
double Smooth(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

double ValueNoise(double x, double y, std::uint32_t seed) {
    // floor, not truncation, keeps negative cells whole: -0.25 lies in cell -1, at 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    const double top = Lattice(ix, iy, seed) + (Lattice(ix + 1, iy, seed) - Lattice(ix, iy, seed)) * tx;
    const double bottom =
        Lattice(ix, iy + 1, seed) + (Lattice(ix + 1, iy + 1, seed) - Lattice(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

double FractalNoise(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0, weight = 1, total = 0, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x * frequency, y * frequency, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
        total += weight;
        weight *= 0.5;
        frequency *= 2.0;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; with no octaves the result is 0.
    return total > 0 ? sum / total : 0.0;
}

} // namespace Brambleton::Nookfinder::Make
