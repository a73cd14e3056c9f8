#pragma once
// `nookfinder check-content [--fix] SCENE...`: the hotspot and bookmark-tab checks of act scenes and the
// content rules the placement relies on; with --fix the corrections are written back into the scene files.

#include "app/CommandLine.hpp"

namespace Brambleton::Nookfinder::App {

// Prints one line per finding, each prefixed by its scene's name; returns 0 when nothing was wrong, else 1.
int RunCheckContent(const CommandLine& line);

} // namespace Brambleton::Nookfinder::App
