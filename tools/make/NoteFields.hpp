#pragma once
// The fields of one synthesised note, looked up through layers: the note's own, then those of what it is
// part of (a section's changes, its phrase), then the sound's "defaults".

#include "tools/make/Description.hpp"
#include "tools/make/SoundDescription.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace Brambleton::Nookfinder::Make {

class NoteFields {
public:
    // From the most particular layer (the note itself) to the most general.
    explicit NoteFields(std::vector<Description> layers) : layers_(std::move(layers)) {}

    std::optional<Description> Find(std::string_view key) const;
    double Number(std::string_view key, double fallback, double low, double high) const;
    const Description& note() const { return layers_.front(); }

private:
    std::vector<Description> layers_;
};

// The fields that many notes can share (a phrase's, a section's changes), and those that also place one.
inline constexpr std::string_view kSharedNoteFields[] = {"wave",    "volume",   "attack",  "decay",
                                                         "sustain", "release",  "vibrato", "glide",
                                                         "lowpass", "partials", "seed"};
inline constexpr std::string_view kNoteFields[] = {"start",   "duration", "note",    "frequency", "wave",
                                                   "volume",  "attack",   "decay",   "sustain",   "release",
                                                   "vibrato", "glide",    "lowpass", "partials",  "seed"};

Note ReadNote(const NoteFields& fields);

} // namespace Brambleton::Nookfinder::Make
