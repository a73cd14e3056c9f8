#pragma once
// The roles a component takes to receive pointer events from the touch dispatcher: presses found by its
// ray casts (on the hit collider's object or, with bubbling, an ancestor), then that pointer's drags and
// release.

#include "toolkit/input/PointerData.hpp"

namespace Brambleton::Tools {

class ITouchable {
public:
    virtual ~ITouchable() = default;

    // The pointer id of the last press taken.
    virtual int IdInterraction() const = 0;
    // The touchable switch, separate from a component's own enabled flag (both must be on). The setter
    // is named apart from Component::SetEnabled so that neither hides the other.
    virtual bool Enabled() const = 0;
    virtual void SetTouchEnabled(bool value) = 0;
    virtual void OnPress(PointerData pe) = 0;
};

// Subscribed to the dispatcher's release listeners when it takes a press; it removes itself.
class ITouchableAndRelease : public ITouchable {
public:
    virtual void OnRelease(PointerData pe) = 0;
};

// Also subscribed to the drag listeners when it takes a press.
class IDragable : public ITouchableAndRelease {
public:
    virtual void OnDrag(PointerData pe) = 0;
};

} // namespace Brambleton::Tools
