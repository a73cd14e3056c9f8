/*
 * Builds outlines by sampling shapes in their own coordinates and sending each point through the
 * transform. AddArc serves the ellipse and the rounded corners, while the star and the
 * square-cornered rectangle go through PolygonOutline. Segment counts come from sizes in pixels,
 * so an enlarged shape gets more points.
 */
#include "tools/make/Outlines.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brambleton::Nookfinder::Make {

namespace {

constexpr double kTolerance = 0.1;

void AddArc(Polyline& line, const Affine& transform, Vec2 center, double rx, double ry, double from,
            double sweep) {
    const int segments = ArcSegments(std::max(rx, ry) * transform.MeanScale(), std::abs(sweep));
    // Both ends are included, so the straight sides of a rounded rectangle arise between one arc's
    // end and the next one's start.
    for (int i = 0; i <= segments; ++i) {
        const double angle = from + sweep * i / segments;
        line.points.push_back(
            transform.Apply({center.x + rx * std::cos(angle), center.y + ry * std::sin(angle)}));
    }
}

} // namespace

int ArcSegments(double pixelRadius, double sweepRadians) {
    if (pixelRadius <= kTolerance)
        return 2;
    // A chord over the angle step strays from the arc by r * (1 - cos(step / 2)), which is set
    // equal to the tolerance. Radius 10 gives a step of about 0.283, so 23 segments for a full
    // circle.
    const double step = 2.0 * std::acos(1.0 - kTolerance / std::max(pixelRadius, kTolerance * 2));
    return std::clamp(static_cast<int>(std::ceil(sweepRadians / step)), 2, 2048);
}

int CurveSegments(double pixelLength) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(pixelLength / kTolerance) * 0.6)), 2, 512);
}

Polyline EllipseOutline(const Affine& transform, Vec2 center, double rx, double ry) {
    Polyline line;
    AddArc(line, transform, center, rx, ry, 0.0, 2.0 * std::numbers::pi);
    // The sample at a full turn repeats the one at zero, and a closed line joins its ends by
    // itself.
    line.points.pop_back();
    return line;
}

Polyline RoundedRectOutline(const Affine& transform, Vec2 corner, Vec2 size, double radius) {
    // A radius of 30 on a 40 by 20 rectangle is cut to 10, so the corners cannot overlap.
    const double r = std::clamp(radius, 0.0, std::min(size.x, size.y) / 2.0);
    if (r <= 0.0) {
        return PolygonOutline(
            transform, {corner, {corner.x + size.x, corner.y}, corner + size, {corner.x, corner.y + size.y}},
            true);
    }
    constexpr double quarter = std::numbers::pi / 2.0;
    const double left = corner.x + r, right = corner.x + size.x - r;
    const double top = corner.y + r, bottom = corner.y + size.y - r;
    Polyline line;
    AddArc(line, transform, {right, top}, r, r, -quarter, quarter);
    AddArc(line, transform, {right, bottom}, r, r, 0.0, quarter);
    AddArc(line, transform, {left, bottom}, r, r, quarter, quarter);
    AddArc(line, transform, {left, top}, r, r, 2.0 * quarter, quarter);
    return line;
}

Polyline PolygonOutline(const Affine& transform, const std::vector<Vec2>& points, bool closed) {
    Polyline line{{}, closed};
    line.points.reserve(points.size());
    for (Vec2 point : points)
        line.points.push_back(transform.Apply(point));
    return line;
}

Polyline StarOutline(const Affine& transform, Vec2 center, int tips, double outer, double inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        // Tips and notches alternate; five tips give ten points 36 degrees apart.
        const double angle = -std::numbers::pi / 2.0 + std::numbers::pi * i / tips;
        const double r = i % 2 == 0 ? outer : inner;
        points.push_back({center.x + r * std::cos(angle), center.y + r * std::sin(angle)});
    }
    return PolygonOutline(transform, points, true);
}

} // namespace Brambleton::Nookfinder::Make
