#include "engine/ui/Graphic.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>

namespace Engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (const GameObject* step = gameObject(); step != nullptr; step = step->parent()) {
        if (Canvas* found = step->GetComponent<Canvas>(); found != nullptr && found->enabled()) {
            return found;
        }
    }
    return nullptr;
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const {
    return true;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* area = rectTransform();
    if (area == nullptr) {
        return false;
    }
    // An element scaled to nothing (a hidden icon) has no area to touch.
    const Vector3 scale = area->lossyScale();
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) {
        return false;
    }
    // Overlay canvases place their elements in screen pixels, so world space is screen space; a camera
    // canvas is hit where the pointer's ray meets its plane.
    const Canvas* canvas = this->canvas();
    const Vector3 world =
        canvas != nullptr ? canvas->ScreenToWorld(screenPoint) : Vector3{screenPoint.x, screenPoint.y, 0};
    // What a mask hides cannot be touched.
    if (const std::optional<Rect> clip = RectMask2D::ClipRectFor(*gameObject());
        clip && !clip->Contains({world.x, world.y})) {
        return false;
    }
    const Vector3 local = area->InverseTransformPoint(world);
    return area->rect().Contains({local.x, local.y}) && IsRaycastLocationValid(screenPoint, nullptr);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    const Color from = tint();
    tintFrom_ = from;
    tintTo_ = useAlpha ? target : Color{target.r, target.g, target.b, from.a};
    fadeUnscaled_ = ignoreTimeScale;
    fadeStart_ = Now();
    fadeDuration_ = duration;
}

Color Graphic::tint() const {
    if (fadeDuration_ <= 0) {
        return tintTo_;
    }
    return Color::Lerp(tintFrom_, tintTo_, (Now() - fadeStart_) / fadeDuration_);
}

float Graphic::Now() const {
    // Objects outlive the engine in tests and tools; without a clock every fade is over.
    if (!Runtime::HasCurrent()) {
        return fadeStart_ + fadeDuration_;
    }
    return fadeUnscaled_ ? Time::unscaledTime() : Time::time();
}

void RegisterGraphic() {
    Reflect<Graphic>("Graphic")
        .Base<Component>()
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace Engine
