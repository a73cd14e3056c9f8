#pragma once
// The listener list of a transition screen: who hears its steps. The transition component implements it;
// the environment registry finds it through this role, in the current environment.

#include "toolkit/core/singleton/TransitionEvent.hpp"

#include <cstdint>
#include <functional>

namespace Engine {
class Object;
}

namespace Brambleton::Tools {

class ITransitionEvents {
public:
    // Receives (sender = the transition component, the announced step).
    using Listener = std::function<void(Engine::Object* sender, const TransitionEvent& e)>;
    using ListenerId = std::uint32_t;

    virtual ~ITransitionEvents() = default;

    // Implementations let a listener remove itself, or others, while the steps are being announced.
    virtual ListenerId AddTransitionListener(Listener listener) = 0;
    virtual void RemoveTransitionListener(ListenerId id) = 0;
};

} // namespace Brambleton::Tools
