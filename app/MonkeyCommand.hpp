#pragma once
// `nookfinder monkey`: a seeded random toddler through the real input path, across the menu and every act.

#include "app/CommandLine.hpp"

namespace Brambleton::Nookfinder::App {

// Prints one line of figures; 1 on an error line, a freeze (no input accepted for 30 s of game time) or a
// save file that does not decode to the progress in memory after a scene change.
int RunMonkey(const CommandLine& line);

} // namespace Brambleton::Nookfinder::App
