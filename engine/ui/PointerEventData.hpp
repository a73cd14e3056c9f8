#pragma once
// What the event system tells pointer handlers: which pointer, where it is and was pressed, and which
// objects it is over, pressing and dragging. Handlers may change it (a scroll view takes over a drag).

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"

#include <vector>

namespace Engine {

class GameObject;

// The topmost raycast-target graphic's object under a pointer, if any.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
};

struct PointerEventData {
    // The finger id of a touch; -1 for the left mouse button.
    int pointerId = -1;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object whose enter handler the pointer is in; every object entered, innermost first.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The object that took the press (its down or click handler), and the object actually hit.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // Still a click if released now: pressed here and not moved beyond the drag threshold.
    bool eligibleForClick = false;
};

} // namespace Engine
