#pragma once
// Draws every active canvas over the world, in screen pixels: canvases by sorting order, each canvas's
// elements parents first, in hierarchy order. The render pass calls it after the last camera.

namespace Engine {

class DrawBuffer;
class RenderTarget;

void DrawUserInterface(DrawBuffer& buffer, RenderTarget& target);

} // namespace Engine
