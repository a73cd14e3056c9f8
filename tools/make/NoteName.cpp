/*
 * Reads a letter, an optional # or b and an octave from 0 to 9, and gives the equal-tempered
 * frequency, or nothing when the whole name does not fit.
 */
#include "tools/make/NoteName.hpp"

#include <charconv>
#include <cmath>

namespace Brambleton::Nookfinder::Make {

std::optional<double> NoteFrequency(std::string_view name) {
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return std::nullopt;
    int semitone = semitones[name[0] - 'A'];
    std::size_t position = 1;
    if (name[position] == '#' || name[position] == 'b') {
        semitone += name[position] == '#' ? 1 : -1;
        ++position;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    auto [stop, code] = std::from_chars(name.data() + position, end, octave);
    if (code != std::errc() || stop != end || octave < 0 || octave > 9)
        return std::nullopt;
    // F#4 gives 12 * 5 + 6 = 66, three semitones below A4 at 69, so about 370 Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace Brambleton::Nookfinder::Make
