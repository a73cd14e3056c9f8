#pragma once
// Registers the tool library's types, after the engine's: the one place that lists them. Every program calls
// it (or the layer above's) once at start, before it reads any content; later calls do nothing.

namespace Brambleton::Tools {

void RegisterToolkit();

} // namespace Brambleton::Tools
