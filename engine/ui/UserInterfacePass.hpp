#pragma once
// Draws every active overlay canvas over the world, in screen pixels: canvases by sorting order, each
// canvas's elements parents first, in hierarchy order. The render pass calls it after the last camera.

#include "engine/ui/GraphicOrder.hpp"

#include <vector>

namespace Engine {

class Canvas;
class DrawBuffer;
class RenderTarget;

void DrawUserInterface(DrawBuffer& buffer, RenderTarget& target);
// Draws the listed graphics in their world places: those of overlay canvases, or (given one) those of that
// camera canvas.
void DrawGraphics(DrawBuffer& buffer, const std::vector<OrderedGraphic>& graphics,
                  const Canvas* cameraCanvas);

} // namespace Engine
