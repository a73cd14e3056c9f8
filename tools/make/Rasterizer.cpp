/*
 * Fills closed outlines by walking sorted edges down the picture and measuring, on sixteen sample
 * lines per pixel row, how much of each pixel lies inside. Fill gathers the edges, keeps those
 * crossing the current sample line in active_, and has each line add its spans to partial_ and
 * runs_. At the end of a row the two are summed into row_, handed to the visitor and zeroed for
 * the next row. The buffers are members reused between calls, so one Rasterizer cannot run two
 * fills at once.
 */
#include "tools/make/Rasterizer.hpp"

#include <algorithm>
#include <cmath>

namespace Brambleton::Nookfinder::Make {

void Rasterizer::CollectEdges(const std::vector<Polyline>& outline) {
    edges_.clear();
    for (const Polyline& line : outline) {
        const std::size_t count = line.points.size();
        if (count < 3)
            continue;
        for (std::size_t i = 0; i < count; ++i) {
            Vec2 from = line.points[i];
            Vec2 to = line.points[(i + 1) % count];
            // A horizontal edge crosses no sample line and would divide by zero in the slope.
            if (from.y == to.y)
                continue;
            int winding = 1;
            if (from.y > to.y) {
                std::swap(from, to);
                winding = -1;
            }
            const double slope = (to.x - from.x) / (to.y - from.y);
            edges_.push_back({from.y, to.y, from.x, slope, winding});
        }
    }
    std::sort(edges_.begin(), edges_.end(), [](const Edge& l, const Edge& r) { return l.yTop < r.yTop; });
}

void Rasterizer::Fill(const std::vector<Polyline>& outline, int width, int height, const RowVisitor& visit) {
    CollectEdges(outline);
    if (edges_.empty())
        return;
    double minX = edges_[0].xAtTop, maxX = minX, maxY = edges_[0].yBottom;
    for (const Edge& edge : edges_) {
        const double xEnd = edge.xAtTop + edge.slope * (edge.yBottom - edge.yTop);
        minX = std::min({minX, edge.xAtTop, xEnd});
        maxX = std::max({maxX, edge.xAtTop, xEnd});
        maxY = std::max(maxY, edge.yBottom);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(width, static_cast<int>(std::floor(maxX)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(edges_[0].yTop)));
    const int y1 = std::min(height, static_cast<int>(std::floor(maxY)) + 1);
    if (x0 >= x1 || y0 >= y1)
        return;

    const std::size_t span = static_cast<std::size_t>(x1 - x0);
    // The extra slot takes the steps of spans that reach the right limit, where j equals span.
    partial_.assign(span + 1, 0.0f);
    runs_.assign(span + 1, 0.0f);
    row_.resize(span);
    active_.clear();
    std::size_t next = 0;
    for (int y = y0; y < y1; ++y) {
        for (int sub = 0; sub < kSubScanlines; ++sub) {
            const double sampleY = y + (sub + 0.5) / kSubScanlines;
            // An edge counts from yTop up to but not including yBottom, so a corner shared by two
            // stacked edges is crossed once. Adding before erasing also drops edges that begin and
            // end between two samples.
            while (next < edges_.size() && edges_[next].yTop <= sampleY)
                active_.push_back(&edges_[next++]);
            std::erase_if(active_, [sampleY](const Edge* edge) { return edge->yBottom <= sampleY; });
            AddSpans(sampleY, x0, x1);
        }
        float run = 0.0f;
        bool any = false;
        for (std::size_t i = 0; i < span; ++i) {
            run += runs_[i];
            row_[i] = std::min(1.0f, partial_[i] + run);
            any = any || row_[i] > 0.0f;
            partial_[i] = 0.0f;
            runs_[i] = 0.0f;
        }
        runs_[span] = 0.0f;
        partial_[span] = 0.0f;
        if (any)
            visit(y, x0, row_);
    }
}

// Sorted left to right, a span opens when the winding sum leaves zero and closes when it returns,
// so overlapping outlines of one direction merge and an opposite inner one cuts a hole.
void Rasterizer::AddSpans(double y, int x0, int x1) {
    crossings_.clear();
    for (const Edge* edge : active_)
        crossings_.push_back({edge->xAtTop + edge->slope * (y - edge->yTop), edge->winding});
    std::sort(crossings_.begin(), crossings_.end(),
              [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int winding = 0;
    double start = 0;
    for (const Crossing& crossing : crossings_) {
        const int before = winding;
        winding += crossing.winding;
        if (before == 0 && winding != 0)
            start = crossing.x;
        else if (before != 0 && winding == 0)
            AddSpan(start, crossing.x, x0, x1);
    }
}

// With x0 at 0, a span from 1.25 to 4.5 adds 0.75/16 to pixel 1 and 0.5/16 to pixel 4, while runs_
// steps up at 2 and down at 4, filling pixels 2 and 3.
void Rasterizer::AddSpan(double from, double to, int x0, int x1) {
    constexpr float weight = 1.0f / kSubScanlines;
    from = std::clamp(from, static_cast<double>(x0), static_cast<double>(x1));
    to = std::clamp(to, static_cast<double>(x0), static_cast<double>(x1));
    if (to <= from)
        return;
    const int first = static_cast<int>(std::floor(from));
    const int last = static_cast<int>(std::floor(to));
    const std::size_t i = static_cast<std::size_t>(first - x0);
    const std::size_t j = static_cast<std::size_t>(last - x0);
    if (first == last) {
        partial_[i] += static_cast<float>(to - from) * weight;
        return;
    }
    partial_[i] += static_cast<float>(first + 1 - from) * weight;
    partial_[j] += static_cast<float>(to - last) * weight;
    runs_[i + 1] += weight;
    runs_[j] -= weight;
}

} // namespace Brambleton::Nookfinder::Make
