/*
 * Refreshes, checks and summarises the curve inside the referenced path asset, and registers the
 * viewer's fields. Refreshing writes to the asset itself, while the check and the summary leave it
 * unchanged. A viewer without an asset is handled in all three.
 */
#include "toolkit/geometry/PathViewer.hpp"

#include "engine/data/Reflect.hpp"

#include <cstdio>

namespace Brambleton::Tools {

void PathViewer::ComputePath() {
    if (PathSaved* saved = path.get()) {
        saved->path.ComputePath();
    }
}

// Reports the first fault found, in the order asset, nodes, precision: a one-node path with
// precision 0 is reported for its nodes.
std::string PathViewer::Problem() const {
    const PathSaved* saved = path.get();
    if (saved == nullptr) {
        return "has no path";
    }
    if (saved->path.path.size() < 2) {
        return "its path '" + saved->name() + "' has fewer than two nodes";
    }
    if (saved->path.precision < 1) {
        return "its path '" + saved->name() + "' has a precision below 1";
    }
    return {};
}

std::string PathViewer::Describe() const {
    const PathSaved* saved = path.get();
    if (saved == nullptr) {
        return "path: none";
    }
    // A copy, because ComputePath works in place and describing must not alter the asset.
    Curve curve = saved->path;
    curve.ComputePath();
    // Both corners start at a point of the curve, not at zero, which would stretch the span of a
    // curve lying away from the origin.
    Engine::Vector3 low = curve.EvalLocal(0);
    Engine::Vector3 high = low;
    for (const ComputedPath& sample : curve.preComputedPath) {
        low = Engine::Vector3::Min(low, sample.position);
        high = Engine::Vector3::Max(high, sample.position);
    }
    // snprintf cuts the line at 255 characters, so a very long asset name costs the figures at its
    // end.
    char text[256];
    std::snprintf(text, sizeof text,
                  "path '%s': %zu nodes, %zu samples, length %.2f, from (%.2f, %.2f) to (%.2f, %.2f)",
                  saved->name().c_str(), curve.path.size(), curve.preComputedPath.size(), curve.length, low.x,
                  low.y, high.x, high.y);
    return text;
}

void RegisterPathViewer() {
    Engine::Reflect<PathViewer>("PathViewer")
        .Base<Engine::Component>()
        .Field("path", &PathViewer::path)
        .Field("alwaysVisible", &PathViewer::alwaysVisible)
        .Field("showPath", &PathViewer::showPath)
        .Field("pathColor", &PathViewer::pathColor)
        .Field("showPreComputedPath", &PathViewer::showPreComputedPath)
        .Field("computedPathColor", &PathViewer::computedPathColor)
        .Method("ComputePath", &PathViewer::ComputePath);
}

} // namespace Brambleton::Tools
