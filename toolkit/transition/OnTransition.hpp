#pragma once
// Fires selectors as the transition screen closes, has closed and opens; in a scene opened without a
// transition it fires its fallback selectors instead.

#include "toolkit/core/singleton/TransitionEvent.hpp"
#include "toolkit/interaction/Selector.hpp"
#include "toolkit/transition/TransitionSubscription.hpp"

#include "engine/scene/Component.hpp"

#include <vector>

namespace Brambleton::Tools {

class OnTransition : public Engine::Component {
public:
    // At Closing.
    std::vector<Selector> onClosing;
    // At Closed.
    std::vector<Selector> onLoading;
    // At Opening.
    std::vector<Selector> onOpening;
    // When created while no transition runs.
    std::vector<Selector> noTransitionFallback;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTransitionEvent(const TransitionEvent& e);

    TransitionSubscription subscription_;
};

} // namespace Brambleton::Tools
