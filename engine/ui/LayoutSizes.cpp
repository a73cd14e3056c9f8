/*
 * Works out an element's minimum, preferred and flexible size on one axis by layering sources:
 * zeros, then the totals of an active layout group on the same object, then the values set on an
 * enabled LayoutElement. A disabled LayoutElement counts as absent, both for the sizes and for
 * ignoreLayout.
 */
#include "engine/ui/LayoutSizes.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace Engine {
namespace {

const LayoutElement* EnabledElement(const GameObject& object) {
    const auto* element = object.GetComponent<LayoutElement>();
    return element != nullptr && element->enabled() ? element : nullptr;
}

// A negative authored value means "not set".
void Override(float& size, float authored) {
    // Zero counts as set, so an authored 0 replaces the group's total.
    if (authored >= 0) {
        size = authored;
    }
}

} // namespace

LayoutSizes LayoutSizesOf(const RectTransform& element, int axis) {
    LayoutSizes sizes;
    const GameObject& object = *element.gameObject();
    if (const auto* group = object.GetComponent<HorizontalOrVerticalLayoutGroup>();
        group != nullptr && group->isActiveAndEnabled()) {
        sizes = group->totals(axis);
    }
    if (const LayoutElement* authored = EnabledElement(object)) {
        Override(sizes.min, axis == 0 ? authored->minWidth : authored->minHeight);
        Override(sizes.preferred, axis == 0 ? authored->preferredWidth : authored->preferredHeight);
        Override(sizes.flexible, axis == 0 ? authored->flexibleWidth : authored->flexibleHeight);
    }
    // Done last, because an authored minimum can exceed the group's preferred size: a minimum of
    // 120 over a preferred 80 gives 120.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool TakesPartInLayout(const RectTransform& element) {
    const GameObject& object = *element.gameObject();
    if (!object.activeInHierarchy()) {
        return false;
    }
    const LayoutElement* authored = EnabledElement(object);
    return authored == nullptr || !authored->ignoreLayout;
}

} // namespace Engine
