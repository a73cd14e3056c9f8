#pragma once
// Halves the sample rate of a sound (44100 Hz → 22050 Hz): music decodes in half the time and takes half the
// room, and the soft tunes keep everything they have below 10 kHz.

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

// A low-pass filter below the new rate's highest frequency, then every second sample. A looping sound is
// filtered round its loop (the samples after its end are those of its start), so it stays without a seam;
// its sample count must be even, so that the loop keeps its exact length.
std::vector<std::int16_t> HalveRate(const std::vector<std::int16_t>& samples, bool loop);

} // namespace Brambleton::Nookfinder::Make
