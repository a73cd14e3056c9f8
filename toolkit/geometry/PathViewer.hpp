#pragma once
// Shows an authored path to the developer. There is no editor to draw it in: `nookfinder check-content`
// lists every viewer's path with Describe() and reports the ones that cannot be followed. The colours are
// kept for tools that draw the path and its polyline.

#include "toolkit/geometry/PathSaved.hpp"

#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"

#include <string>

namespace Brambleton::Tools {

class PathViewer : public Engine::Component {
public:
    Engine::Ref<PathSaved> path;
    bool alwaysVisible = false;
    bool showPath = true;
    Engine::Color pathColor = Engine::Color::white();
    bool showPreComputedPath = false;
    Engine::Color computedPathColor{0.5f, 0.5f, 0.5f, 1.0f};

    // Recomputes the path's polyline.
    void ComputePath();
    // One line: the path's asset, node and sample counts, length and the span of its samples.
    std::string Describe() const;
    // Empty when the path can be followed; otherwise what is wrong with it.
    std::string Problem() const;
};

} // namespace Brambleton::Tools
