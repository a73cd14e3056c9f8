#include "tools/make/Stroker.hpp"

#include "tools/make/Outlines.hpp"

#include <algorithm>
#include <cmath>

namespace Brambleton::Nookfinder::Make {

namespace {

// Winding must agree across pieces: every piece is made clockwise on screen (positive area, y down).
void AddOriented(std::vector<Polyline>& out, Polyline piece) {
    double area = 0;
    const std::size_t n = piece.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = piece.points[i], b = piece.points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0)
        std::reverse(piece.points.begin(), piece.points.end());
    out.push_back(std::move(piece));
}

// Where a line bends only slightly a bevel differs from a round join by a hundredth of a pixel, so a disc
// is only needed at real corners and at the ends of open lines.
bool NeedsDisc(const Polyline& line, std::size_t i) {
    const std::size_t n = line.points.size();
    if (!line.closed && (i == 0 || i + 1 == n))
        return true;
    const Vec2 in = line.points[i] - line.points[(i + n - 1) % n];
    const Vec2 out = line.points[(i + 1) % n] - line.points[i];
    const double lengths = Length(in) * Length(out);
    return lengths <= 0 || Dot(in, out) / lengths < std::cos(0.15);
}

} // namespace

std::vector<Polyline> StrokeOutline(const std::vector<Polyline>& lines, double width) {
    std::vector<Polyline> out;
    const double half = width / 2.0;
    if (half <= 0)
        return out;
    for (const Polyline& line : lines) {
        const std::size_t n = line.points.size();
        const std::size_t segments = line.closed ? n : n - 1;
        std::vector<Vec2> normals; // of each segment, half the width long
        for (std::size_t i = 0; i < segments && n > 1; ++i) {
            const Vec2 a = line.points[i], b = line.points[(i + 1) % n];
            const double length = Length(b - a);
            const Vec2 normal =
                length > 0 ? Vec2{-(b.y - a.y) / length * half, (b.x - a.x) / length * half} : Vec2{};
            normals.push_back(normal);
            if (length > 0)
                AddOriented(out, Polyline{{a + normal, b + normal, b - normal, a - normal}, true});
        }
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 p = line.points[i];
            if (NeedsDisc(line, i)) {
                AddOriented(out, EllipseOutline({}, p, half, half));
                continue;
            }
            // A gentle bend leaves a thin wedge between the two segments' quads; a bevel fills it.
            const Vec2 in = normals[(i + segments - 1) % segments], outgoing = normals[i % segments];
            AddOriented(out, Polyline{{p, p + in, p + outgoing}, true});
            AddOriented(out, Polyline{{p, p - in, p - outgoing}, true});
        }
    }
    return out;
}

} // namespace Brambleton::Nookfinder::Make
