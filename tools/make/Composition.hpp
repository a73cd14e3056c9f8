#pragma once
// Music as a composer writes it: phrases written as melodies in beats, and sections that play phrases
// together, one section after another, each phrase moved up or down (transposed) and changed in its sound
// at will. The sound's "beat", "phrases" and "sections" (see README.md).

#include "tools/make/Description.hpp"
#include "tools/make/SoundDescription.hpp"

#include <optional>
#include <vector>

namespace Brambleton::Nookfinder::Make {

struct Composition {
    std::vector<Note> notes;
    double length = 0; // seconds, of all the sections; 0 without any
};

Composition ReadComposition(const Description& sound, const std::optional<Description>& defaults);

} // namespace Brambleton::Nookfinder::Make
