#pragma once
// Outlines written as SVG path data ("M 10 10 C 20 0 40 0 50 10 Z"): the commands M L H V C S Q T Z,
// absolute (upper case) and relative (lower case).

#include "engine/core/Result.hpp"
#include "tools/make/Geometry.hpp"

#include <string_view>

namespace Brambleton::Nookfinder::Make {

// Each subpath becomes one polyline in pixels; `closeAll` closes those the data leaves open.
Engine::Result<std::vector<Polyline>> ParsePathData(std::string_view data, const Affine& transform,
                                                    bool closeAll);

} // namespace Brambleton::Nookfinder::Make
