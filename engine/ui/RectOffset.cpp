/*
 * Registers the four edge widths by name, so padding can be read and set through reflection.
 */
#include "engine/ui/RectOffset.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {

void RegisterRectOffset() {
    Reflect<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

} // namespace Engine
