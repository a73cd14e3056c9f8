#include "engine/ui/CameraCanvasDrawable.hpp"

#include "engine/render/SortingLayer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicOrder.hpp"
#include "engine/ui/UserInterfacePass.hpp"

#include <vector>

namespace Engine {

CameraCanvasDrawable::CameraCanvasDrawable(Canvas& canvas) : canvas_(canvas) {
    Register();
}

CameraCanvasDrawable::~CameraCanvasDrawable() {
    Unregister();
}

DrawOrder CameraCanvasDrawable::drawOrder() const {
    // The camera moves after the frame's updates; the canvas follows it before it is drawn.
    canvas_.FitToScreen();
    int layer = SortingLayer::GetLayerValueFromName(canvas_.sortingLayerName);
    if (layer < 0) {
        layer = SortingLayer::GetLayerValueFromName("Default");
    }
    return {(static_cast<long long>(layer) << 32) + canvas_.sortingOrder, canvas_.transform()->position()};
}

int CameraCanvasDrawable::drawLayer() const {
    return canvas_.gameObject()->layer;
}

void CameraCanvasDrawable::Draw(DrawBuffer& buffer) const {
    // Kept between frames, so a steady canvas draws without allocating.
    static std::vector<OrderedGraphic> graphics;
    CollectLayerGraphics(canvas_, graphics);
    DrawGraphics(buffer, graphics, &canvas_);
}

} // namespace Engine
