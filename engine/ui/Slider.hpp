#pragma once
// A value from minValue to maxValue, set by code or by pressing and dragging along the slider from its
// left edge (the minimum) to its right edge (the maximum). The fill stretches from the left edge to the
// value and the handle stands at it; onValueChanged tells every change.

#include "engine/core/Ref.hpp"
#include "engine/data/Event.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    // The range; the value is kept inside it.
    void SetRange(float min, float max);
    float value() const { return value_; }
    void SetValue(float value);
    // The value as a share of the range, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value);
    void FollowPointer(Vector2 screenPoint);
    void ShowValue();

    float value_ = 0;
};

} // namespace Engine
