#pragma once
// What an element asks of the layout group above it along one axis (0 horizontal, 1 vertical): the
// size it needs, the size it would like, and its share of any space left over.

namespace Engine {

class RectTransform;

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;

    bool operator==(const LayoutSizes&) const = default;
};

// An element's LayoutElement values where they are set, otherwise the totals of the layout group on it,
// otherwise nothing; the preferred size is never below the minimum.
LayoutSizes LayoutSizesOf(const RectTransform& element, int axis);

// Whether the layout group above places this element: active, and not marked to be left out.
bool TakesPartInLayout(const RectTransform& element);

} // namespace Engine
