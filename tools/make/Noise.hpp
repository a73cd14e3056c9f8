#pragma once
// Seeded value noise and its sum over octaves, for grass, sand, water and cloud textures.

#include <cstdint>

namespace Brambleton::Nookfinder::Make {

// Smoothly interpolated lattice values in [0, 1]; one unit is one lattice cell.
double ValueNoise(double x, double y, std::uint32_t seed);

// Octaves of doubling frequency and halving weight, normalised back to [0, 1].
double FractalNoise(double x, double y, int octaves, std::uint32_t seed);

} // namespace Brambleton::Nookfinder::Make
