#pragma once
// Anything a canvas draws: it has a colour, a place (its RectTransform) and a shape it fills in; as a
// raycast target it catches pointers inside its rectangle.

#include "engine/animation/IColorTarget.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;
class Texture;
class VertexHelper;

class Graphic : public Component, public IColorTarget {
public:
    Color color() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    // Whether pointers over it stop here (and reach its object's handlers).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above it, which decides its drawing order.
    Canvas* canvas() const;

    // The texture its triangles sample; null draws plain colour.
    virtual const Texture* mainTexture() const { return nullptr; }
    // Adds its triangles, in its RectTransform's local space, with vertex colours from color().
    virtual void PopulateMesh(VertexHelper& mesh) const = 0;

    // Whether a screen point inside its rectangle really hits it (shaped hit areas override this).
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;
    // The screen point is inside its rectangle, not clipped away by a RectMask2D, and a valid location.
    bool Raycast(Vector2 screenPoint) const;

    // Fades the tint drawn over color() (selectable transitions use it) over unscaled or scaled time.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    // The tint at this moment of its fade.
    Color tint() const;

private:
    float Now() const;

    Color color_ = Color::white();
    Color tintFrom_ = Color::white();
    Color tintTo_ = Color::white();
    float fadeStart_ = 0.0f;
    float fadeDuration_ = 0.0f;
    bool fadeUnscaled_ = true;
};

} // namespace Engine
