#include "engine/ui/Graphic.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {
namespace {

const auto registration = Reflect<Graphic>("Graphic")
                              .Base<Component>()
                              .Property("color", &Graphic::color, &Graphic::SetColor)
                              .Field("raycastTarget", &Graphic::raycastTarget);

} // namespace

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
    // Overlay canvases place their elements in screen pixels, so world space is screen space.
    const Vector3 local = area->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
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

} // namespace Engine
