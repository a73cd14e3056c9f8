/*
 * Sends each change of the value through Set, which clamps it, moves the fill and handle and then
 * raises the event. Presses and drags arrive there as a share of the rectangle's width, and
 * SetRange passes the old value through it again. Enabling only redraws, without an event.
 */
#include "engine/ui/Slider.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

#include <algorithm>

namespace Engine {

void Slider::SetRange(float min, float max) {
    minValue = std::min(min, max);
    maxValue = std::max(min, max);
    // Clamps again: 8 in 0 to 10 becomes 5 after SetRange(5, 0), with an event; 3 stays, without
    // one.
    Set(value_);
}

void Slider::SetValue(float value) {
    Set(value);
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float share) {
    Set(Mathf::Lerp(minValue, maxValue, share));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    FollowPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    FollowPointer(eventData.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::Set(float value) {
    const float kept = Mathf::Clamp(value, minValue, maxValue);
    // Compared after clamping, so 12 given to a slider already at its maximum of 10 raises
    // nothing.
    const bool changed = kept != value_;
    value_ = kept;
    // Runs even for an unchanged value, whose share moves with the range, and before the event, so
    // that listeners find the graphics up to date.
    ShowValue();
    if (changed) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::FollowPointer(Vector2 screenPoint) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    auto* area = dynamic_cast<RectTransform*>(transform());
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (area == nullptr || canvas == nullptr || area->rect().width <= 0) {
        return;
    }
    // With rect x -100 and width 200, a local x of -50 gives the share 0.25; Set holds positions
    // past either end.
    const Vector3 local = area->InverseTransformPoint(canvas->ScreenToWorld(screenPoint));
    SetNormalizedValue((local.x - area->rect().x) / area->rect().width);
}

void Slider::ShowValue() {
    const float share = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({share, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->SetAnchorMin({share, handle->anchorMin().y});
        handle->SetAnchorMax({share, handle->anchorMax().y});
    }
}

void RegisterSlider() {
    Reflect<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Property("value", &Slider::value, &Slider::SetValue)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

} // namespace Engine
