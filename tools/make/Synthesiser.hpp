#pragma once
// Renders a sound description to 16-bit mono samples; the same description always gives the same samples.

#include "tools/make/SoundDescription.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

constexpr int kSampleRate = 44100;

std::vector<std::int16_t> Synthesise(const SoundDescription& sound);

// The envelope level of a note `t` seconds after its start (0 before and after it sounds).
double EnvelopeAt(const Note& note, double t);

} // namespace Brambleton::Nookfinder::Make
