#pragma once
// The order the user interface is drawn and hit in: canvases by sorting order (ties in hierarchy order),
// and within a canvas its tree depth first, parents before their children. Drawing walks it forwards,
// pointer hits backwards.

#include <vector>

namespace Engine {

class Canvas;
class Graphic;

struct OrderedGraphic {
    Graphic* graphic;
    // The canvas it is drawn with: its root canvas, or the nearest one above that sorts on its own.
    const Canvas* layer;
    // The product of the canvas groups above it.
    float alpha;
    // False when a canvas group above it lets pointers through.
    bool blocksRaycasts;
};

// Fits the root canvases to the screen, then lists the live graphics of every active canvas in drawing
// order (reusing the list's storage).
void CollectGraphics(std::vector<OrderedGraphic>& ordered);
// The live graphics of one canvas layer, in drawing order.
void CollectLayerGraphics(const Canvas& layer, std::vector<OrderedGraphic>& ordered);

} // namespace Engine
