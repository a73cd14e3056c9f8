/*
 * Holds at most one listener on the transition screen, keeping the screen and the listener's id
 * together so that the same listener can be taken off later.
 */
#include "toolkit/transition/TransitionSubscription.hpp"

#include "toolkit/transition/Transition.hpp"

namespace Brambleton::Tools {

Transition* TransitionSubscription::Listen(ITransitionEvents::Listener listener) {
    Reset();
    Transition* transition = Transition::Instance();
    if (transition != nullptr) {
        transition_ = transition;
        id_ = transition->AddTransitionListener(std::move(listener));
    }
    return transition;
}

void TransitionSubscription::Reset() {
    if (Transition* transition = transition_.get()) {
        transition->RemoveTransitionListener(id_);
    }
    // Clearing both makes a repeated call do nothing.
    transition_.Reset();
    id_ = 0;
}

} // namespace Brambleton::Tools
