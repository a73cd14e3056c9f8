#pragma once
// Places the children of its rectangle in one row or one column, inside padding and with spacing
// between them; it can also size them, sharing out any space left over. Placed children are anchored
// to its upper-left corner. Changing a field from code takes effect after SetDirty().

#include "engine/scene/Component.hpp"
#include "engine/ui/LayoutSizes.hpp"
#include "engine/ui/RectOffset.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TextAnchor.hpp"

#include <vector>

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public Component, public IRectTransformListener {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Whether it sets the children's sizes (from their LayoutElement) or only places them.
    bool childControlWidth = true;
    bool childControlHeight = true;
    // Whether every child takes a share of the space left over (with at least a flexible size of 1).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // Lays the children out from the last to the first.
    bool reverseArrangement = false;

    RectTransform* rectTransform() const;
    void SetDirty();

    // What the children ask for in all, with the padding, as last measured along the axis.
    LayoutSizes totals(int axis) const { return totals_[axis]; }
    // Measures the children along an axis (0 horizontal, 1 vertical); the horizontal pass comes first.
    void CalculateLayoutInput(int axis);
    // Sizes and places the children along an axis from the last measurement.
    void SetLayout(int axis);

    // Whether a child came, went, moved in the order, was switched on or off, or changed what it asks
    // for since the last layout: the hierarchy does not report these, so the group compares.
    bool ChildrenChanged() const;
    void RememberChildren();

    // Enabled groups on live objects.
    static const std::vector<HorizontalOrVerticalLayoutGroup*>& active();

    void OnRectTransformDimensionsChange() override;

protected:
    // The axis the children follow one another on: 1 for a column, 0 for a row.
    virtual int mainAxis() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct ChildState {
        ObjectId id;
        bool takesPart = false;
        Vector2 size;
        LayoutSizes asked[2];

        bool operator==(const ChildState&) const = default;
    };

    static ChildState Observe(const Transform& child);
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    bool controlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool forcesExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    // 0, 0.5 or 1: how far into the free space the children sit along an axis, from the left or the top.
    float Alignment(int axis) const;
    // Where a block of the given size (padding excluded) starts along an axis, from the left or the top.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    // Gives a child the cell [position, position + size) along an axis, from the left or the top.
    void Place(RectTransform& child, int axis, float position, float size) const;
    void PlaceAcross(int axis);
    void PlaceAlong(int axis);

    LayoutSizes totals_[2];
    // The children laid out by the current rebuild, in layout order.
    std::vector<RectTransform*> laidOut_;
    std::vector<ChildState> remembered_;
};

} // namespace Engine
