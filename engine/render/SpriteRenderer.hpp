#pragma once
// Draws a sprite on its object's transform (moved, turned and scaled with it), tinted by a colour whose
// alpha fades it, optionally mirrored.

#include "engine/animation/IColorTarget.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Bounds.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

namespace Engine {

// Renderer comes first: the type registry reaches components through their Component base at offset 0.
class SpriteRenderer : public Renderer, public Drawable, public IColorTarget {
public:
    Ref<Sprite> sprite;
    // Mirror the picture around its pivot.
    bool flipX = false;
    bool flipY = false;

    Color color() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

    // The drawn quad in world space; centred on the object with no size when there is no sprite.
    Bounds bounds() const;

    DrawOrder drawOrder() const override;
    int drawLayer() const override;
    void Draw(DrawBuffer& buffer) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color::white();
};

} // namespace Engine
