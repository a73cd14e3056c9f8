/*
 * Adds up the gaps, the padding on the chosen axis and the children's lengths for a layout group,
 * reading the children from the group's own transform.
 */
#include "toolkit/ui/LayoutLength.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Brambleton::Tools::LayoutLength {

float Of(const Engine::HorizontalOrVerticalLayoutGroup& group, bool vertical, float itemSize) {
    const Engine::Transform& container = *group.transform();
    const int children = container.childCount();
    // Gaps count inactive children too: three children at spacing 10 give 20. Testing for zero
    // keeps an empty group from getting minus one gap.
    float length = children > 0 ? group.spacing * static_cast<float>(children - 1) : 0.0f;
    length += vertical ? group.padding.vertical() : group.padding.horizontal();
    for (int index = 0; index < children; ++index) {
        const Engine::Transform* child = container.GetChild(index);
        if (itemSize >= 0) {
            length += child->gameObject()->activeSelf() ? itemSize : 0.0f;
            continue;
        }
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(child);
        if (rect != nullptr) {
            length += vertical ? rect->rect().height : rect->rect().width;
        }
    }
    return length;
}

} // namespace Brambleton::Tools::LayoutLength
