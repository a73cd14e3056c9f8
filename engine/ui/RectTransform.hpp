#pragma once
// The placement of a user-interface element: a rectangle laid out inside its parent's rectangle by
// anchors (normalised points of the parent), a pivot (normalised point of its own) and offsets. Its local
// position follows from the parent's rectangle and anchoredPosition whenever either changes.

#include "engine/core/Object.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {

// Components beside a RectTransform implement this to hear that its rectangle changed size or place
// (layout groups, scroll views).
class IRectTransformListener {
public:
    virtual void OnRectTransformDimensionsChange() = 0;

protected:
    ~IRectTransformListener() = default;
};

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    // The size beyond the span between the anchors (the whole size for point anchors).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    // The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // This element's rectangle in its own local space (the pivot is the origin).
    Rect rect() const;
    // Corners in world space (screen pixels under an overlay canvas): lower left, upper left, upper
    // right, lower right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRect() const;

protected:
    void Awake() override;
    void OnTransformChanged() override;

private:
    // The point of the parent's rectangle that anchoredPosition is measured from.
    Vector2 AnchorReference() const;
    // Moves this element to where its anchors and anchoredPosition put it; when its rectangle changed,
    // lays out its children and tells the listeners.
    void ApplyLayout();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
    // What the last layout saw, to tell a re-parenting from a move and a resize from a no-op.
    ObjectId laidOutUnder_;
    Vector3 laidOutPosition_;
    Rect laidOutRect_;
    bool applying_ = false;
};

} // namespace Engine
