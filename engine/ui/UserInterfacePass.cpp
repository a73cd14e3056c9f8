/*
 * Turns the collected graphics into triangles in a draw buffer. DrawUserInterface settles pending
 * layouts, collects the graphics, sets a projection in screen pixels and hands the list to
 * DrawGraphics, which builds, tints and places one mesh at a time. Both work in one scratch object
 * that lives between calls.
 */
#include "engine/ui/UserInterfacePass.hpp"

#include "engine/render/DrawBuffer.hpp"
#include "engine/render/RenderTarget.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/GraphicOrder.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectMask2D.hpp"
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

// Only a null cameraCanvas filters the list; given a canvas, every entry is drawn, so the caller
// must pass that canvas's graphics alone. The caller also begins and flushes the buffer.
void DrawGraphics(DrawBuffer& buffer, const std::vector<OrderedGraphic>& graphics,
                  const Canvas* cameraCanvas) {
    VertexHelper& mesh = scratch().mesh;
    for (const OrderedGraphic& entry : graphics) {
        // Camera canvases draw with their camera's world, overlays over everything.
        if (cameraCanvas == nullptr && entry.layer->rootCanvas()->facingCamera() != nullptr) {
            continue;
        }
        const Graphic& graphic = *entry.graphic;
        Color tint = graphic.tint();
        // The two alphas multiply: a tint of 0.8 under an entry alpha of 0.5 draws at 0.4.
        tint.a *= entry.alpha;
        mesh.Clear();
        graphic.PopulateMesh(mesh);
        if (mesh.indices.empty()) {
            continue;
        }
        buffer.SetClipRect(RectMask2D::ClipRectFor(*graphic.gameObject()));
        const Matrix4x4 world = graphic.transform()->localToWorldMatrix();
        // The vertices are changed in place, which is fine because the mesh is cleared and filled
        // anew for the next graphic.
        for (DrawVertex& vertex : mesh.vertices) {
            vertex.position = world.MultiplyPoint3x4(vertex.position);
            vertex.color = vertex.color * tint;
        }
        buffer.AddTriangles(graphic.mainTexture(), mesh.vertices, mesh.indices);
    }
    // Keeps the last graphic's clip from applying to triangles added afterwards.
    buffer.SetClipRect(std::nullopt);
}

void DrawUserInterface(DrawBuffer& buffer, RenderTarget& target) {
    Scratch& kept = scratch();
    // Runs before collecting, so that the meshes are built from rectangles already laid out.
    LayoutRebuilder::RebuildPending();
    CollectGraphics(kept.graphics);
    if (kept.graphics.empty()) {
        return;
    }
    // Overlay canvases lay their elements out in screen pixels: world space is the screen.
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    buffer.Begin(target, Matrix4x4::Ortho(0, width, 0, height, -1.0f, 1.0f),
                 Rect{0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())});
    DrawGraphics(buffer, kept.graphics, nullptr);
    buffer.Flush();
}

} // namespace Engine
