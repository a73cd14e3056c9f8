#pragma once
// A scroll view: dragging inside its viewport moves its content with the pointer; let go, the content
// coasts and slows down, and when it was pulled past its edges it springs back (or never leaves them).
// The content's anchored position is the scroll position; the content is a child of the viewport.

#include "engine/core/Ref.hpp"
#include "engine/data/Event.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/IInitializePotentialDragHandler.hpp"

namespace Engine {

class RectTransform;

// Authored calls cannot receive a vector, so a scroll position reaches them as no argument; listeners
// added in code receive it.
template <>
template <>
inline Value Event<Vector2>::ToValue<Vector2>(const Vector2&) {
    return {};
}

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType {
        // The content goes wherever it is dragged.
        Unrestricted,
        // Past its edges it follows the pointer less and less, and springs back when let go.
        Elastic,
        // It stops at its edges.
        Clamped
    };

    Ref<RectTransform> content;
    // The visible area; the scroll view's own rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Roughly the seconds an elastic spring-back takes.
    float elasticity = 0.1f;
    // Whether the content keeps moving after it is let go.
    bool inertia = true;
    // The fraction of its speed coasting content keeps after one second.
    float decelerationRate = 0.135f;
    // Canvas units per step of a scroll wheel.
    float scrollSensitivity = 1.0f;
    // The normalised position, whenever the content moved or the content or viewport changed size.
    Event<Vector2> onValueChanged;

    RectTransform* viewRect() const;

    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    // Whether a pointer is dragging the content now.
    bool dragging() const { return dragging_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }

    // 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
    float verticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

    // A scroll wheel's turn (positive y rolls away from the user and shows what is above).
    void OnScroll(Vector2 scrollDelta);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The viewport's and the content's rectangles in the viewport's space; content smaller than the
    // viewport counts as filling it, placed by its pivot.
    struct Extents {
        Rect view;
        Rect content;

        bool operator==(const Extents&) const = default;
    };

    Extents Measure() const;
    // How far the content, moved by delta, would have to move back to sit within the viewport.
    Vector2 OffsetIntoView(const Extents& extents, Vector2 delta) const;
    void MoveContent(Vector2 position);
    Vector2 ToViewSpace(Vector2 screenPoint) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float position);

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    int dragPointer_ = 0;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    // What onValueChanged last reported on.
    Extents previous_;
    Vector2 previousPosition_;
};

} // namespace Engine
