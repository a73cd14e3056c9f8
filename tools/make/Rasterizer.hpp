#pragma once
// Turns closed polylines into per-pixel coverage (non-zero winding), anti-aliased by sixteen
// sub-scanlines per pixel row with exact horizontal coverage on each.

#include "tools/make/Geometry.hpp"

#include <functional>
#include <span>
#include <vector>

namespace Brambleton::Nookfinder::Make {

class Rasterizer {
public:
    static constexpr int kSubScanlines = 16;

    // Called once per pixel row the outline touches: coverage of pixels x0, x0+1, ... (0..1).
    using RowVisitor = std::function<void(int y, int x0, std::span<const float> coverage)>;

    // Every polyline counts as closed. Pixels outside 0..width, 0..height are never visited.
    void Fill(const std::vector<Polyline>& outline, int width, int height, const RowVisitor& visit);

private:
    struct Edge {
        double yTop, yBottom; // yTop < yBottom
        double xAtTop, slope; // x change per unit of y
        int winding;
    };
    struct Crossing {
        double x;
        int winding;
    };

    void CollectEdges(const std::vector<Polyline>& outline);
    void AddSpans(double y, int x0, int x1);
    void AddSpan(double from, double to, int x0, int x1);

    std::vector<Edge> edges_;
    std::vector<const Edge*> active_;
    std::vector<Crossing> crossings_;
    std::vector<float> partial_; // coverage of pixels a span only partly covers
    std::vector<float> runs_;    // +/- steps whose running sum is the coverage of fully covered pixels
    std::vector<float> row_;
};

} // namespace Brambleton::Nookfinder::Make
