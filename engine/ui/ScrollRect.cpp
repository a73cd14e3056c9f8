/*
 * Scrolls content inside a viewport by pointer, wheel or normalised position, and keeps it moving
 * after release. Measure brings both rectangles into the viewport's space, and OffsetIntoView
 * derives from them the correction that closes a gap at an edge. Drag and wheel events move the
 * content at once, while LateUpdate does the springing, coasting, speed tracking and change
 * reporting. Pending layout is rebuilt before a drag starts and before wheel, setter and per-frame
 * moves, since the measurements depend on current sizes.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Below this speed (content units per second) coasting content stops.
constexpr float kRestingSpeed = 1.0f;

// How far content pulled overStretching past an edge follows: less and less, never a whole view.
float RubberDelta(float overStretching, float viewSize) {
    // In a view of 200, a pull of 100 gives 1 - 1 / 1.275, about 0.216, so the content follows by
    // about 43.
    const float resisted = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
    return resisted * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

} // namespace

// Null when no viewport is set and this object's own transform is not a RectTransform.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* set = viewport.get()) {
        return set;
    }
    return dynamic_cast<RectTransform*>(transform());
}

// Returns default extents when the view or the content is missing.
ScrollRect::Extents ScrollRect::Measure() const {
    Extents extents;
    const RectTransform* view = viewRect();
    const RectTransform* moved = content.get();
    if (view == nullptr || moved == nullptr) {
        return extents;
    }
    extents.view = view->rect();
    Vector3 corners[4];
    moved->GetWorldCorners(corners);
    const Matrix4x4 toView = view->worldToLocalMatrix();
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high = -low;
    // The box around all four transformed corners also holds for scaled or rotated content, whose
    // lower-left corner need not stay the lowest.
    for (const Vector3& corner : corners) {
        const Vector3 local = toView.MultiplyPoint3x4(corner);
        low = Vector2::Min(low, {local.x, local.y});
        high = Vector2::Max(high, {local.x, local.y});
    }
    Vector2 size = high - low;
    Vector2 center = (low + high) * 0.5f;
    const Vector2 pivot = moved->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Grows small content to the view's size with its pivot point held still. In a view from
        // -100 to 100, content from 50 to 100 with pivot 1 has an excess of 150: its center moves
        // from 75 to 0 and its top edge stays at 100. OffsetIntoView relies on this, because
        // content at least as large as the view cannot leave a gap at both edges.
        if (const float excess = extents.view.size()[axis] - size[axis]; excess > 0) {
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = extents.view.size()[axis];
        }
    }
    extents.content = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    return extents;
}

// The result is to be added to the position. With the view at 0 to 100 and content at 0 to 300, a
// delta of 20 opens a gap at the low edge and gives -20; a delta of -250 puts the high edge at 50
// and gives 50. Axes that do not scroll stay at zero.
Vector2 ScrollRect::OffsetIntoView(const Extents& extents, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Vector2 low = extents.content.position() + delta;
    const Vector2 high = low + extents.content.size();
    const Vector2 viewLow = extents.view.position();
    const Vector2 viewHigh = viewLow + extents.view.size();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            continue;
        }
        if (low[axis] > viewLow[axis]) {
            offset[axis] = viewLow[axis] - low[axis];
        } else if (high[axis] < viewHigh[axis]) {
            offset[axis] = viewHigh[axis] - high[axis];
        }
    }
    return offset;
}

// Callers check that content is set. An axis that does not scroll keeps its present value whatever
// is asked for.
void ScrollRect::MoveContent(Vector2 position) {
    const Vector2 current = content->anchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
    }
}

Vector2 ScrollRect::ToViewSpace(Vector2 screenPoint) const {
    // Overlay canvases place their elements in screen pixels, so world space is screen space.
    const Vector3 local = viewRect()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return {local.x, local.y};
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedAlong(0), NormalizedAlong(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

// With the view's low edge at 0, the content's at -50 and 200 units hidden, the result is 0.25. It
// is not clamped, so content pulled past an edge reads below 0 or above 1.
float ScrollRect::NormalizedAlong(int axis) const {
    const Extents extents = Measure();
    const float viewLow = extents.view.position()[axis];
    const float contentLow = extents.content.position()[axis];
    const float hidden = extents.content.size()[axis] - extents.view.size()[axis];
    // Below a hundredth of a unit, differences are rounding.
    constexpr float kTolerance = 0.01f;
    if (hidden <= kTolerance) {
        // Nothing to scroll: at the start unless the content was pushed past it.
        return viewLow > contentLow + kTolerance ? 1.0f : 0.0f;
    }
    return (viewLow - contentLow) / hidden;
}

// Inverts NormalizedAlong: for 0.25 with 200 hidden and the view's low edge at 0, the content's
// low edge should be at -50; if it is at -100, the anchored position grows by 50. This writes the
// position directly, so it also works on an axis switched off for scrolling, and it accepts values
// outside 0 to 1.
void ScrollRect::SetNormalizedAlong(int axis, float position) {
    if (content.get() == nullptr) {
        return;
    }
    LayoutRebuilder::RebuildPending();
    const Extents extents = Measure();
    const float hidden = extents.content.size()[axis] - extents.view.size()[axis];
    const float wantedLow = extents.view.position()[axis] - position * hidden;
    Vector2 anchored = content->anchoredPosition();
    const float next = anchored[axis] + wantedLow - extents.content.position()[axis];
    if (std::abs(anchored[axis] - next) > 0.01f) {
        anchored[axis] = next;
        content->SetAnchoredPosition(anchored);
        // Otherwise leftover coasting would carry the content away from the position just set.
        velocity_[axis] = 0.0f;
    }
}

void ScrollRect::OnScroll(Vector2 scrollDelta) {
    if (!isActiveAndEnabled() || content.get() == nullptr) {
        return;
    }
    LayoutRebuilder::RebuildPending();
    // Rolling away moves the content down, to show what is above.
    Vector2 delta{scrollDelta.x, -scrollDelta.y};
    // A view that scrolls one way takes either wheel direction for it.
    if (vertical && !horizontal) {
        // The larger turn wins and a tie goes to the vertical one: a delta of (3, -1) becomes (0,
        // 3).
        delta = {0.0f, std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y};
    } else if (horizontal && !vertical) {
        delta = {std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x, 0.0f};
    }
    // Holds until the end of the next LateUpdate, which springs back three times more slowly
    // meanwhile.
    scrolling_ = true;
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped content is stopped here; elastic content may pass its edge and is brought back
    // by LateUpdate.
    if (movementType == MovementType::Clamped) {
        position += OffsetIntoView(Measure(), position - content->anchoredPosition());
    }
    MoveContent(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A finger put down on coasting content catches it.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // The first pointer owns the drag; a second one is ignored until the first lets go.
    if (dragging_ || !isActiveAndEnabled() || content.get() == nullptr) {
        return;
    }
    LayoutRebuilder::RebuildPending();
    dragging_ = true;
    dragPointer_ = eventData.pointerId;
    // From where the pointer went down, so the content stays under it although the drag starts only
    // after it moved some pixels.
    pointerStart_ = ToViewSpace(eventData.pressPosition);
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.pointerId != dragPointer_ || !isActiveAndEnabled() ||
        content.get() == nullptr) {
        return;
    }
    const Extents extents = Measure();
    // Computed from the start of the drag rather than from the last event, so rounding and edge
    // corrections do not add up.
    Vector2 position = contentStart_ + (ToViewSpace(eventData.position) - pointerStart_);
    const Vector2 offset = OffsetIntoView(extents, position - content->anchoredPosition());
    // This puts the content exactly at its edge, where clamped content stays. Elastic content then
    // gets part of the pull back: pulled 100 past the low edge of a 200 view, offset is -100 and
    // the content rests about 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                position[axis] -= RubberDelta(offset[axis], extents.view.size()[axis]);
            }
        }
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // The release leaves velocity_ alone, so LateUpdate can coast with the speed gathered during
    // the drag.
    if (eventData.pointerId == dragPointer_) {
        dragging_ = false;
    }
}

void ScrollRect::LateUpdate() {
    if (content.get() == nullptr) {
        return;
    }
    LayoutRebuilder::RebuildPending();
    // Unscaled time keeps the view moving while game time is slowed or paused.
    const float deltaTime = Time::unscaledDeltaTime();
    const Extents extents = Measure();
    const Vector2 offset = OffsetIntoView(extents, {});
    if (!dragging_ && deltaTime > 0 && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // An axis past its edge springs to position plus offset, the nearest place without a
            // gap; the other axis may coast in the same frame. SmoothDamp updates speed, which is
            // carried to the next frame through velocity_.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
                position[axis] =
                    Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime,
                                      std::numeric_limits<float>::infinity(), deltaTime);
                velocity_[axis] = std::abs(speed) < kRestingSpeed ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at a rate of 0.135, a
                // speed of 1000 falls to about 367 after half a second, however many frames that
                // took.
                velocity_[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::abs(velocity_[axis]) < kRestingSpeed) {
                    velocity_[axis] = 0.0f;
                }
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The extents from before the move still serve, because the content has not been moved
            // yet and the delta is relative to where it is.
            position += OffsetIntoView(extents, position - content->anchoredPosition());
        }
        MoveContent(position);
    }
    if (dragging_ && inertia && deltaTime > 0) {
        // Smoothed, so that the speed at the release is the drag's recent speed, not its last frame's.
        const Vector2 dragSpeed = (content->anchoredPosition() - previousPosition_) / deltaTime;
        // A frame of 0.02 seconds moves the velocity a fifth of the way to the drag's speed.
        velocity_ = Vector2::Lerp(velocity_, dragSpeed, deltaTime * 10.0f);
    }
    const Extents now = Measure();
    if (now != previous_ || content->anchoredPosition() != previousPosition_) {
        // Stored before the listeners run, so a move made by a listener differs from the stored
        // values and is reported in the next LateUpdate.
        previous_ = now;
        previousPosition_ = content->anchoredPosition();
        onValueChanged.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

void ScrollRect::OnDisable() {
    // Later drag events of the same pointer are ignored until a new drag begins.
    dragging_ = false;
    velocity_ = {};
}

void RegisterScrollRect() {
    Reflect<ScrollRect>("ScrollRect")
        .Base<Component>()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    RegisterEnum<ScrollRect::MovementType>({
        {"Unrestricted", ScrollRect::MovementType::Unrestricted},
        {"Elastic", ScrollRect::MovementType::Elastic},
        {"Clamped", ScrollRect::MovementType::Clamped},
    });
}

} // namespace Engine
