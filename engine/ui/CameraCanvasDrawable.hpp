#pragma once
// Draws a camera canvas among the world's drawables: on its canvas's sorting layer and order, at its plane,
// so that sprites on a higher layer (things flying onto its elements) draw over it.

#include "engine/render/Drawable.hpp"

namespace Engine {

class Canvas;

class CameraCanvasDrawable : public Drawable {
public:
    explicit CameraCanvasDrawable(Canvas& canvas);
    ~CameraCanvasDrawable() override;

    DrawOrder drawOrder() const override;
    int drawLayer() const override;
    void Draw(DrawBuffer& buffer) const override;

private:
    Canvas& canvas_;
};

} // namespace Engine
