#pragma once
// The basic shapes as flattened outlines, already carried through a transform into pixels.
// Curve detail follows the transformed size, so small and large uses both look smooth.

#include "tools/make/Geometry.hpp"

namespace Brambleton::Nookfinder::Make {

Polyline EllipseOutline(const Affine& transform, Vec2 center, double rx, double ry);
Polyline RoundedRectOutline(const Affine& transform, Vec2 corner, Vec2 size, double radius);
Polyline PolygonOutline(const Affine& transform, const std::vector<Vec2>& points, bool closed);
// `inner` is the radius of the notches; the first tip points up.
Polyline StarOutline(const Affine& transform, Vec2 center, int tips, double outer, double inner);

// Segment counts for curves: enough that the flattening error stays under a tenth of a pixel.
int ArcSegments(double pixelRadius, double sweepRadians);
int CurveSegments(double pixelLength);

} // namespace Brambleton::Nookfinder::Make
