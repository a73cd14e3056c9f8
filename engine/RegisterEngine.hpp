#pragma once
// Registers the engine's types (components, assets, records, enumeration names) and its file loaders: the one
// place that lists them. Every program calls it (or the layer above's) once at start, before it reads any
// content; later calls do nothing.

namespace Engine {

void RegisterEngine();

} // namespace Engine
