#pragma once
// A sound as a list of synthesised notes (*.sound.json), read from its JSON description.

#include "engine/core/Result.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Brambleton::Nookfinder::Make {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// One overtone: frequency ratio to the note, loudness, and its own fading time (0: lasts the note).
struct Partial {
    double ratio = 1;
    double amplitude = 1;
    double decay = 0;
};

struct Note {
    double start = 0;    // seconds
    double duration = 0; // seconds from start to the beginning of the release
    double frequency = 440;
    Waveform wave = Waveform::Sine;
    double volume = 1;
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1; // seconds, except sustain (0..1)
    double vibratoRate = 0, vibratoDepth = 0;                         // Hz, semitones
    double glide = 0;                                                 // semitones over the duration
    double lowpass = 0;                                               // Hz, 0: none
    std::vector<Partial> partials{Partial{}};
    std::uint32_t seed = 1; // noise
};

// The longest sound a description may make, in seconds.
inline constexpr double kLongestSound = 300;

// WAV for short sounds; Ogg Vorbis for music, a tenth of the size.
enum class SoundFormat { Wav, Ogg };

struct SoundDescription {
    double length = 0; // seconds; 0: until the last release ends
    double volume = 0.8;
    // The sound goes round: what sounds past its end is heard again from its start, so that a player that
    // loops it has no seam.
    bool loop = false;
    SoundFormat format = SoundFormat::Wav;
    int rate = 44100; // of the file: 44100, or 22050 (made at 44100, then halved)
    std::vector<Note> notes;
};

// `name` stands for the description in error messages.
Engine::Result<SoundDescription> ReadSoundDescription(const nlohmann::json& sound, const std::string& name);

} // namespace Brambleton::Nookfinder::Make
