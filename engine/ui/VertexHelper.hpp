#pragma once
// The triangles a graphic is made of, in its RectTransform's local space, before the UI pass moves them
// to the screen. Kept and cleared between graphics, so drawing does not allocate in a steady frame.

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/render/DrawBuffer.hpp"

#include <vector>

namespace Engine {

class VertexHelper {
public:
    // A rectangle with its texture coordinates (uv rect in 0..1 from the texture's lower left).
    void AddQuad(Rect position, Rect uv, Color color);
    void Clear();

    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
};

} // namespace Engine
