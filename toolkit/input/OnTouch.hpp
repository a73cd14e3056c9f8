#pragma once
// The ready-made touchable: fires its press selectors when a press reaches it, and its release selectors
// when the same pointer is released (not when the release is a cancel or comes from another pointer).

#include "toolkit/core/state/StateAble.hpp"
#include "toolkit/input/PointerEvent.hpp"
#include "toolkit/input/Touchable.hpp"
#include "toolkit/interaction/Selector.hpp"

#include <vector>

namespace Brambleton::Tools {

class OnTouch : public StateAble, public ITouchableAndRelease {
public:
    OnTouch();

    std::vector<Selector> onPress;
    std::vector<Selector> onRelease;

    int IdInterraction() const override { return idInterraction_; }
    bool Enabled() const override { return enabled_; }
    void SetTouchEnabled(bool value) override { enabled_ = value; }

    // The dispatcher subscribed this component's release before calling it, so it does not subscribe.
    void OnPress(PointerData pe) override;
    // Any release unsubscribes it; only the pressing pointer's own, non-cancel release fires.
    void OnRelease(PointerData pe) override;

private:
    // Equal to the subscription the dispatcher makes on a press, so that it can be removed.
    PointerEvent::Listener _cachedReleaseAction;
    int idInterraction_ = 0;
    bool enabled_ = true;
};

} // namespace Brambleton::Tools
