#pragma once
// Outlines of stroked lines with round joins and caps: one quad per segment and one disc per point,
// all wound the same way so that filling them together with non-zero winding gives their union.

#include "tools/make/Geometry.hpp"

namespace Brambleton::Nookfinder::Make {

// `width` is in pixels.
std::vector<Polyline> StrokeOutline(const std::vector<Polyline>& lines, double width);

} // namespace Brambleton::Nookfinder::Make
