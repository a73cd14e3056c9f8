/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a rectangle.
 * The setters store their value and call ApplyLayout, which moves the element and, if its
 * rectangle changed, passes the change on to child rectangles and then to listeners on the same
 * object. Moves made through the plain transform come in by OnTransformChanged, which works the
 * anchored position out backwards.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {
namespace {

Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

ObjectId IdOf(const Transform* transform) {
    return transform != nullptr ? transform->id() : ObjectId{};
}

} // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
    anchorMin_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    anchorMax_ = anchor;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    sizeDelta_ = size;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    ApplyLayout();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. With a size delta of 100, a
// pivot of 0.5 and position 0, the offset is -50; setting -30 gives a change of 20, a size delta
// of 80 and position 10, so offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
    ApplyLayout();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// The mirror case: the size delta grows by the change, and the pivot's share of it moves the
// position so that offsetMin stays put.
void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    ApplyLayout();
}

RectTransform* RectTransform::parentRect() const {
    return gameObject() != nullptr ? dynamic_cast<RectTransform*>(parent()) : nullptr;
}

// Computed afresh on each call by recursing up the parents, in coordinates measured from the
// pivot. With a parent 200 wide, anchors 0 to 1, a size delta of -20 and a pivot of 0.5, the width
// is 180 and x is -90.
Rect RectTransform::rect() const {
    const RectTransform* above = parentRect();
    const Vector2 parentSize = above != nullptr ? above->rect().size() : Vector2::zero();
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Corners run lower left, upper left, upper right, lower right.
void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const Rect area = rect();
    corners[0] = {area.xMin(), area.yMin(), 0};
    corners[1] = {area.xMin(), area.yMax(), 0};
    corners[2] = {area.xMax(), area.yMax(), 0};
    corners[3] = {area.xMax(), area.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4 world = localToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = world.MultiplyPoint3x4(corner);
    }
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* above = parentRect();
    const Vector2 parentSize = above != nullptr ? above->rect().size() : Vector2::zero();
    const int index = axis == Axis::Horizontal ? 0 : 1;
    // Subtracts what the anchors already supply: for a size of 150 in a parent of 200 with anchors
    // 0.25 to 0.75, the delta is 150 - 100 = 50.
    sizeDelta_[index] = size - parentSize[index] * (anchorMax_[index] - anchorMin_[index]);
    ApplyLayout();
}

// The point, in the parent's local space, that anchoredPosition is measured from: the pivot's
// place between the two anchors.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* above = parentRect();
    if (above == nullptr) {
        return Vector2::zero();
    }
    const Rect area = above->rect();
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return area.position() + Vector2::Scale(area.size(), anchor);
}

void RectTransform::Awake() {
    // Loaded and instantiated trees are assembled before they join their parents: lay out now.
    ApplyLayout();
}

void RectTransform::OnTransformChanged() {
    // ApplyLayout's own SetLocalPosition must not be taken for an outside move.
    if (applying_) {
        return;
    }
    const ObjectId under = IdOf(parent());
    if (under != laidOutUnder_ && localPosition() == laidOutPosition_) {
        // Re-parented keeping the local values: the element keeps its anchored place in the new parent.
        ApplyLayout();
        return;
    }
    // Moved, or re-parented keeping its world placement: anchoredPosition follows the position.
    laidOutUnder_ = under;
    laidOutPosition_ = localPosition();
    // Solves ApplyLayout's target for the anchored position, so the call below keeps the element
    // where it was put.
    anchoredPosition_ = Flat(laidOutPosition_) - AnchorReference();
    ApplyLayout();
}

void RectTransform::ApplyLayout() {
    if (gameObject() == nullptr) {
        return; // still being constructed
    }
    const Vector2 target = AnchorReference() + anchoredPosition_;
    const Vector3 current = localPosition();
    if (current.x != target.x || current.y != target.y) {
        applying_ = true;
        // Layout decides x and y only; depth is kept.
        SetLocalPosition({target.x, target.y, current.z});
        applying_ = false;
    }
    laidOutUnder_ = IdOf(parent());
    laidOutPosition_ = localPosition();

    const Rect now = rect();
    // Children depend on this rectangle and not on its position, so a mere move stops here.
    if (now == laidOutRect_) {
        return;
    }
    // Stored before anyone is told: a listener that sets this rectangle again re-enters
    // ApplyLayout, and the comparison above ends the recursion once nothing changes.
    laidOutRect_ = now;
    GameObject* self = gameObject();
    // Children go first, so listeners on this object find them already laid out for the new size.
    for (int index = 0; index < childCount(); ++index) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(index))) {
            child->ApplyLayout();
        }
    }
    // By index: a listener may add components.
    for (std::size_t index = 0; index < self->components().size(); ++index) {
        if (auto* listener = dynamic_cast<IRectTransformListener*>(self->components()[index].get())) {
            listener->OnRectTransformDimensionsChange();
        }
    }
}

// These are registered with their setters, so a value written through them also runs the layout.
void RegisterRectTransform() {
    Reflect<RectTransform>("RectTransform")
        .Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
}

} // namespace Engine
