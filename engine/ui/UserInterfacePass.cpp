#include "engine/ui/UserInterfacePass.hpp"

#include "engine/render/DrawBuffer.hpp"
#include "engine/render/RenderTarget.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/GraphicOrder.hpp"
#include "engine/ui/VertexHelper.hpp"

#include <vector>

namespace Engine {
namespace {

// Kept between frames, so a steady interface draws without allocating.
struct Scratch {
    std::vector<OrderedGraphic> graphics;
    VertexHelper mesh;
};

Scratch& scratch() {
    static Scratch kept;
    return kept;
}

} // namespace

void DrawUserInterface(DrawBuffer& buffer, RenderTarget& target) {
    Scratch& kept = scratch();
    CollectGraphics(kept.graphics);
    if (kept.graphics.empty()) {
        return;
    }
    // Overlay canvases lay their elements out in screen pixels: world space is the screen.
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    buffer.Begin(target, Matrix4x4::Ortho(0, width, 0, height, -1.0f, 1.0f),
                 Rect{0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())});
    for (const OrderedGraphic& entry : kept.graphics) {
        const Graphic& graphic = *entry.graphic;
        Color tint = graphic.tint();
        tint.a *= entry.alpha;
        kept.mesh.Clear();
        graphic.PopulateMesh(kept.mesh);
        if (kept.mesh.indices.empty()) {
            continue;
        }
        const Matrix4x4 world = graphic.transform()->localToWorldMatrix();
        for (DrawVertex& vertex : kept.mesh.vertices) {
            vertex.position = world.MultiplyPoint3x4(vertex.position);
            vertex.color = vertex.color * tint;
        }
        buffer.AddTriangles(graphic.mainTexture(), kept.mesh.vertices, kept.mesh.indices);
    }
    buffer.Flush();
}

} // namespace Engine
