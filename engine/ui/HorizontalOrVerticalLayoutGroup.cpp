/*
 * Measures a group's children and then gives each one a cell, one axis at a time.
 * CalculateLayoutInput(0) gathers the children into laidOut_, and every later step for either axis
 * walks that list; SetLayout then spends the totals_ measured for its axis. Enabling, disabling or
 * resizing a group marks its tree with LayoutRebuilder instead of laying out on the spot.
 * RememberChildren and ChildrenChanged form a separate loop that compares the hierarchy with a
 * stored snapshot.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Raw pointers, added in OnEnable and erased in OnDisable. active() hands out this very vector, so
// enabling or disabling a group while walking it invalidates iterators.
std::vector<HorizontalOrVerticalLayoutGroup*> activeGroups;

constexpr Vector2 kUpperLeft{0.0f, 1.0f};

// Placed children measure from the group's upper-left corner; a child anchored elsewhere keeps its size.
void PinToUpperLeft(RectTransform& child) {
    if (child.anchorMin() == kUpperLeft && child.anchorMax() == kUpperLeft) {
        return;
    }
    // Read the size before touching the anchors, because moving them changes the rectangle. Once
    // both anchors share a point the parent adds nothing, so the size delta is the size itself.
    const Vector2 size = child.rect().size();
    child.SetAnchorMin(kUpperLeft);
    child.SetAnchorMax(kUpperLeft);
    child.SetSizeDelta(size);
}

} // namespace

RectTransform* HorizontalOrVerticalLayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// ChildrenChanged compares the children and not the group's own fields, so a changed padding or
// spacing goes unnoticed without this call.
void HorizontalOrVerticalLayoutGroup::SetDirty() {
    if (RectTransform* rect = rectTransform(); rect != nullptr && isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

const std::vector<HorizontalOrVerticalLayoutGroup*>& HorizontalOrVerticalLayoutGroup::active() {
    return activeGroups;
}

// Without a RectTransform the group never enters the active list, which is why the layout methods
// dereference rectTransform() unchecked. The emptied snapshot makes ChildrenChanged report true
// for a group that has children.
void HorizontalOrVerticalLayoutGroup::OnEnable() {
    if (rectTransform() == nullptr) {
        Log::Error("the layout group on " + gameObject()->name() + " needs a RectTransform");
        return;
    }
    activeGroups.push_back(this);
    remembered_.clear();
    SetDirty();
}

// Marks the rectangle directly, since SetDirty does so only for an active and enabled component.
// laidOut_ is emptied so that no child pointers are kept while the group is off.
void HorizontalOrVerticalLayoutGroup::OnDisable() {
    std::erase(activeGroups, this);
    laidOut_.clear();
    // What it asked of a group above it no longer counts.
    if (RectTransform* rect = rectTransform()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

// Also arrives when an outer group resizes this one during a rebuild; the mark is ignored then.
void HorizontalOrVerticalLayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

// A child whose size is not controlled reports its present size as both minimum and preferred, so
// a shortage of room never shrinks its cell. Forced expansion only raises the flexible share: 0
// becomes 1, while 3 stays 3.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (controlsSize(axis)) {
        sizes = LayoutSizesOf(child, axis);
    } else {
        sizes.min = sizes.preferred = child.rect().size()[axis];
    }
    if (forcesExpand(axis)) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const RectTransform& rect = *rectTransform();
    // Only the horizontal pass refreshes the list. Running the vertical pass alone would measure
    // the children of an earlier rebuild, through pointers that may no longer be valid.
    if (axis == 0) {
        laidOut_.clear();
        for (int index = 0; index < rect.childCount(); ++index) {
            auto* child = dynamic_cast<RectTransform*>(rect.GetChild(index));
            if (child != nullptr && TakesPartInLayout(*child)) {
                laidOut_.push_back(child);
            }
        }
        if (reverseArrangement) {
            std::reverse(laidOut_.begin(), laidOut_.end());
        }
    }
    const float edges = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool across = axis != mainAxis();
    LayoutSizes total{edges, edges, 0.0f};
    for (const RectTransform* child : laidOut_) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // Across the main axis the children share the same room, so the largest request counts;
        // along it they follow one another, so requests add up.
        if (across) {
            total.min = std::max(total.min, sizes.min + edges);
            total.preferred = std::max(total.preferred, sizes.preferred + edges);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + spacing;
            total.preferred += sizes.preferred + spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added one spacing per child, but gaps lie only between them: three children with a
    // spacing of 5 added 15, and 10 remain.
    if (!across && !laidOut_.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    totals_[axis] = total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    if (axis == mainAxis()) {
        PlaceAlong(axis);
    } else {
        PlaceAcross(axis);
    }
}

float HorizontalOrVerticalLayoutGroup::Alignment(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    // The nine anchors run left to right, then top to bottom.
    return 0.5f * static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3);
}

// In a width of 200 with 10 of padding on each side, a block of 100 leaves a surplus of 80;
// centred, it starts at 10 + 40 = 50. A block too large gives a negative surplus, and centred or
// far alignment then moves the start back past the padding.
float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float edges = axis == 0 ? padding.horizontal() : padding.vertical();
    const float surplus = rectTransform()->rect().size()[axis] - (requiredWithoutPadding + edges);
    return (axis == 0 ? padding.left : padding.top) + surplus * Alignment(axis);
}

// Pinning comes first, because only with both anchors in one corner can the size be written
// straight into sizeDelta. Unchanged values are not set again, which spares the child another
// layout pass.
void HorizontalOrVerticalLayoutGroup::Place(RectTransform& child, int axis, float position,
                                            float size) const {
    PinToUpperLeft(child);
    if (Vector2 sizeDelta = child.sizeDelta(); controlsSize(axis) && sizeDelta[axis] != size) {
        sizeDelta[axis] = size;
        child.SetSizeDelta(sizeDelta);
    }
    // A child whose size is its own sits in its cell by the alignment.
    const float own = child.rect().size()[axis];
    // A controlled child fills its cell, so the shift is 0. An uncontrolled child of 40 in a
    // centred cell of 100 moves in by 30. Vertically, a start of 10 with a height of 40 and a
    // pivot of 0.5 gives -10 - 20 = -30.
    const float start = position + (size - own) * Alignment(axis);
    Vector2 anchored = child.anchoredPosition();
    const Vector2 pivot = child.pivot();
    // From the upper-left corner: x grows to the right, y downwards.
    anchored[axis] = axis == 0 ? start + own * pivot.x : -start - own * (1.0f - pivot.y);
    if (anchored != child.anchoredPosition()) {
        child.SetAnchoredPosition(anchored);
    }
}

// Each child is placed on its own, independent of its siblings. One without a flexible share stops
// at its preferred size and is aligned in what is left; one with a share takes the whole inner
// size. A minimum larger than the inner size wins over the padding.
void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis) {
    const float size = rectTransform()->rect().size()[axis];
    const float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : laidOut_) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        const float room = Mathf::Clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
        Place(*child, axis, StartOffset(axis, room), room);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis) {
    const float size = rectTransform()->rect().size()[axis];
    const LayoutSizes& total = totals_[axis];
    float position = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0.0f;
    // Surplus goes to the flexible shares if there are any: 100 left over with shares of 1 and 3
    // gives 25 and 75. Otherwise the cells keep their preferred sizes and the whole block is
    // shifted by the alignment. The edges are taken off because StartOffset adds them again.
    if (const float surplus = size - total.preferred; surplus > 0) {
        if (total.flexible > 0) {
            perFlexible = surplus / total.flexible;
        } else {
            const float edges = axis == 0 ? padding.horizontal() : padding.vertical();
            position = StartOffset(axis, total.preferred - edges);
        }
    }
    // Short of room, every child shrinks the same fraction of the way from its preferred to its minimum.
    const float towardsPreferred = Mathf::InverseLerp(total.min, total.preferred, size);
    // Two children with minimum 20 and preferred 60 in a width of 100, without padding or spacing,
    // total 40 and 120. The fraction is (100 - 40) / 80 = 0.75, so each cell is 20 + 0.75 * 40 =
    // 50 and the row fits exactly.
    for (RectTransform* child : laidOut_) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        const float cell =
            Mathf::Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        Place(*child, axis, position, cell);
        position += cell + spacing;
    }
}

// A child without a RectTransform is recorded by id alone; it is never laid out, but still counts
// in the comparison of number and order.
HorizontalOrVerticalLayoutGroup::ChildState HorizontalOrVerticalLayoutGroup::Observe(const Transform& child) {
    const auto* rect = dynamic_cast<const RectTransform*>(&child);
    if (rect == nullptr) {
        return {child.id()};
    }
    return {rect->id(),
            TakesPartInLayout(*rect),
            rect->rect().size(),
            {LayoutSizesOf(*rect, 0), LayoutSizesOf(*rect, 1)}};
}

bool HorizontalOrVerticalLayoutGroup::ChildrenChanged() const {
    const RectTransform& rect = *rectTransform();
    // Comparing the counts first also keeps the index into remembered_ within range below. Since
    // entries are compared by position, swapping two children shows up as differing ids.
    if (remembered_.size() != static_cast<std::size_t>(rect.childCount())) {
        return true;
    }
    for (int index = 0; index < rect.childCount(); ++index) {
        if (!(Observe(*rect.GetChild(index)) == remembered_[static_cast<std::size_t>(index)])) {
            return true;
        }
    }
    return false;
}

// Belongs after the children are placed: the snapshot holds their sizes, so one taken earlier
// would differ from the result and report a change again.
void HorizontalOrVerticalLayoutGroup::RememberChildren() {
    const RectTransform& rect = *rectTransform();
    remembered_.clear();
    for (int index = 0; index < rect.childCount(); ++index) {
        remembered_.push_back(Observe(*rect.GetChild(index)));
    }
}

void RegisterHorizontalOrVerticalLayoutGroup() {
    Reflect<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<Component>()
        .Field("padding", &HorizontalOrVerticalLayoutGroup::padding)
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childAlignment", &HorizontalOrVerticalLayoutGroup::childAlignment)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement)
        .Method("SetDirty", &HorizontalOrVerticalLayoutGroup::SetDirty);
}

} // namespace Engine
