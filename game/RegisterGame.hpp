#pragma once
// Registers the game's types, after the tool library's and the engine's: the one place that lists them. Every
// program calls it (or the layer above's) once at start, before it reads any content; later calls do nothing.

namespace Brambleton::Nookfinder {

void RegisterGame();

} // namespace Brambleton::Nookfinder
