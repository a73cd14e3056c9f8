/*
 * Collects quads as indexed triangles, appending to whatever the two lists already hold.
 */
#include "engine/ui/VertexHelper.hpp"

namespace Engine {

void VertexHelper::AddQuad(Rect position, Rect uv, Color color) {
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({{position.xMin(), position.yMin(), 0}, {uv.xMin(), uv.yMin()}, color});
    vertices.push_back({{position.xMax(), position.yMin(), 0}, {uv.xMax(), uv.yMin()}, color});
    vertices.push_back({{position.xMax(), position.yMax(), 0}, {uv.xMax(), uv.yMax()}, color});
    vertices.push_back({{position.xMin(), position.yMax(), 0}, {uv.xMin(), uv.yMax()}, color});
    // Two triangles share the diagonal from corner 0 to corner 2; after one earlier quad, first is
    // 4 and they are 4, 5, 6 and 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(first + corner);
    }
}

void VertexHelper::Clear() {
    vertices.clear();
    indices.clear();
}

} // namespace Engine
