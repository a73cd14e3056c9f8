#pragma once
// A scene component's listener on the transition screen, which outlives the scenes: the owner removes it
// when it is destroyed.

#include "toolkit/core/singleton/ITransitionEvents.hpp"

#include "engine/core/Ref.hpp"

namespace Brambleton::Tools {

class Transition;

class TransitionSubscription {
public:
    // Adds the listener to the current environment's transition and returns that transition; null (and
    // nothing added) while the engine shuts down. A previous listener is removed first.
    Transition* Listen(ITransitionEvents::Listener listener);
    // Removes the listener, if its transition still exists.
    void Reset();

private:
    Engine::Ref<Transition> transition_;
    ITransitionEvents::ListenerId id_ = 0;
};

} // namespace Brambleton::Tools
