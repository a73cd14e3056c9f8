#pragma once
// Note names as musicians write them ("C5", "F#4", "Bb3"; A4 is 440 Hz) and their frequencies.

#include <optional>
#include <string_view>

namespace Brambleton::Nookfinder::Make {

std::optional<double> NoteFrequency(std::string_view name);

} // namespace Brambleton::Nookfinder::Make
