/*
 * Low-pass filters the samples and keeps every second one in a single pass, computing the filter
 * only at the positions that are kept. The filter's weights are built once and shared by all
 * calls.
 */
#include "tools/make/HalfRate.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Brambleton::Nookfinder::Make {

namespace {

constexpr int kHalfTaps = 32;                 // the filter's reach each side, in input samples
constexpr double kCutoff = 10000.0 / 44100.0; // of the input rate; the new rate's limit is 11025 Hz

// A windowed sinc (Blackman window), its taps summing to 1.
std::array<double, 2 * kHalfTaps + 1> LowPass() {
    std::array<double, 2 * kHalfTaps + 1> taps{};
    double sum = 0;
    for (int n = -kHalfTaps; n <= kHalfTaps; ++n) {
        // The sinc is 0/0 at n = 0, so its limit of 1 is put in by hand below.
        const double x = 2 * kCutoff * n;
        const double sinc = n == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        // The phase runs from 0 to 2π, so the window is 0 at both ends (0.42 - 0.5 + 0.08) and 1
        // in the middle.
        const double phase = std::numbers::pi * (n + kHalfTaps) / kHalfTaps;
        const double window = 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2 * phase);
        taps[static_cast<std::size_t>(n + kHalfTaps)] = 2 * kCutoff * sinc * window;
        sum += taps[static_cast<std::size_t>(n + kHalfTaps)];
    }
    // Dividing by the sum keeps a constant signal at its level after filtering.
    for (double& tap : taps)
        tap /= sum;
    return taps;
}

} // namespace

std::vector<std::int16_t> HalveRate(const std::vector<std::int16_t>& samples, bool loop) {
    static const auto taps = LowPass();
    const auto size = static_cast<long long>(samples.size());
    // Rounds up: five samples give three, centred on 0, 2 and 4.
    std::vector<std::int16_t> halved(static_cast<std::size_t>((size + 1) / 2));
    for (std::size_t out = 0; out < halved.size(); ++out) {
        const auto centre = static_cast<long long>(out) * 2;
        double value = 0;
        for (int n = -kHalfTaps; n <= kHalfTaps; ++n) {
            long long at = centre + n;
            // C++ remainders keep the sign, hence the second step: with 1000 samples, -3 stays -3,
            // then becomes 997. Without a loop, places beyond either end add nothing, as if
            // silent.
            if (loop)
                at = ((at % size) + size) % size;
            if (at >= 0 && at < size)
                value +=
                    taps[static_cast<std::size_t>(n + kHalfTaps)] * samples[static_cast<std::size_t>(at)];
        }
        // Filtering can overshoot the loudest input samples, so the value is clamped before it is
        // narrowed to 16 bits.
        halved[out] = static_cast<std::int16_t>(std::lround(std::clamp(value, -32768.0, 32767.0)));
    }
    return halved;
}

} // namespace Brambleton::Nookfinder::Make
