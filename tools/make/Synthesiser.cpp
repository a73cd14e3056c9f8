/*
 * Adds every note into one buffer of doubles, then scales that buffer to 16-bit samples. Each note
 * runs its partials through an oscillator, sums them, smooths the sum with a lowpass and
 * multiplies it by the envelope. Doubles leave room for overlapping notes to exceed 1 until the
 * final scaling.
 */
#include "tools/make/Synthesiser.hpp"

#include "tools/make/Random.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brambleton::Nookfinder::Make {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Eased rather than linear fades: the ear hears a linear fade as a sudden stop.
double Ease(double x) {
    return (1.0 - x) * (1.0 - x);
}

// Attack, decay and sustain, without regard to the note's duration. An attack or decay of 0 never
// reaches its division, because the comparison before it fails. With sustain 0.7, halfway through
// the decay gives 0.7 + 0.3 * 0.25 = 0.775.
double LevelBeforeRelease(const Note& note, double t) {
    if (t < note.attack)
        return t / note.attack;
    const double intoDecay = t - note.attack;
    if (intoDecay < note.decay)
        return note.sustain + (1.0 - note.sustain) * Ease(intoDecay / note.decay);
    return note.sustain;
}

// Rounds off the corners of square and saw waves so high notes do not whistle with aliases.
double PolyBlep(double phase, double step) {
    // Phase and step are in cycles, so this branch covers the first sample after the wave's jump
    // at phase 0 and the next one the last sample before it. At phase 0 the result is -1, which
    // puts a square wave at 0, midway through its jump.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Waveform wave, double phase, double step, Random& noise) {
    switch (wave) {
    case Waveform::Sine:
        return std::sin(kTwoPi * phase);
    case Waveform::Triangle:
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Waveform::Square:
        // A square wave jumps twice a cycle: up at phase 0 and down at 0.5. The half-cycle shift
        // applies the same correction to the second jump, with the opposite sign.
        return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) -
               PolyBlep(std::fmod(phase + 0.5, 1.0), step);
    case Waveform::Saw:
        return 2.0 * phase - 1.0 - PolyBlep(phase, step);
    case Waveform::Noise:
        return noise.Uniform() * 2.0 - 1.0;
    }
    return 0.0;
}

// A looping sound's notes that sound past its end go on from its start, as the player will hear them.
void AddNote(const Note& note, bool loop, std::vector<double>& mix) {
    const auto first = static_cast<std::size_t>(std::llround(note.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::llround((note.duration + note.release) * kSampleRate));
    Random noise(note.seed);
    std::vector<double> phases(note.partials.size(), 0.0);
    // Coefficient of a one-pole lowpass: 1000 Hz gives about 0.133, so each sample moves that
    // share of the way to the new value. Without a lowpass it is 1 and the value passes unchanged.
    const double smoothing = note.lowpass > 0 ? 1.0 - std::exp(-kTwoPi * note.lowpass / kSampleRate) : 1.0;
    double filtered = 0.0;
    // Without a loop the note is cut at the end of the mix: starting at sample 44000 of 44100, a
    // note of 500 samples writes 100. One that starts past the end writes none.
    const std::size_t end = loop ? count : std::min(count, mix.size() - std::min(first, mix.size()));
    for (std::size_t i = 0; i < end; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Stays at 1 during the release, so the glide holds its final pitch.
        const double progress = note.duration > 0 ? std::min(t / note.duration, 1.0) : 1.0;
        const double semitones =
            note.glide * progress + note.vibratoDepth * std::sin(kTwoPi * note.vibratoRate * t);
        const double frequency = note.frequency * std::pow(2.0, semitones / 12.0);
        double value = 0.0;
        for (std::size_t p = 0; p < note.partials.size(); ++p) {
            const Partial& partial = note.partials[p];
            // Capped at half a cycle per sample, the highest frequency the sample rate can carry.
            const double step = std::min(frequency * partial.ratio / kSampleRate, 0.5);
            double amplitude = partial.amplitude;
            if (partial.decay > 0)
                amplitude *= std::exp(-t / partial.decay);
            value += amplitude * Oscillator(note.wave, phases[p], step, noise);
            // The phase is accumulated rather than computed from t, so glide and vibrato change
            // the pitch without a jump in the wave.
            phases[p] = std::fmod(phases[p] + step, 1.0);
        }
        filtered += (value - filtered) * smoothing;
        mix[(first + i) % mix.size()] += filtered * note.volume * EnvelopeAt(note, t);
    }
}

} // namespace

double EnvelopeAt(const Note& note, double t) {
    if (t < 0)
        return 0.0;
    if (t < note.duration)
        return LevelBeforeRelease(note, t);
    if (t >= note.duration + note.release)
        return 0.0;
    // The release fades from the level reached at the end of the duration, not from sustain: a
    // note of 0.05 s with an attack of 0.1 s starts its release at 0.5. A release of 0 has already
    // returned above, so it never divides.
    return LevelBeforeRelease(note, note.duration) * Ease((t - note.duration) / note.release);
}

std::vector<std::int16_t> Synthesise(const SoundDescription& sound) {
    double length = sound.length;
    if (length <= 0) {
        for (const Note& note : sound.notes)
            length = std::max(length, note.start + note.duration + note.release);
    }
    std::vector<double> mix(static_cast<std::size_t>(std::llround(length * kSampleRate)), 0.0);
    if (mix.empty())
        return {};
    for (const Note& note : sound.notes)
        AddNote(note, sound.loop, mix);

    // Loud mixes are scaled down as a whole rather than clipped, which would crackle; then the volume
    // applies.
    double peak = 1.0;
    // The peak starts at 1, so quiet mixes are not raised. A peak of 2 with volume 0.8 gives a
    // gain of 0.4.
    for (double value : mix)
        peak = std::max(peak, std::abs(value));
    const double gain = sound.volume / peak;
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i] * gain, -1.0, 1.0) * 32767.0));
    return samples;
}

} // namespace Brambleton::Nookfinder::Make
