#pragma once
// Invokes a scene-wired event some seconds after each call of Action.

#include "engine/data/Event.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"

namespace Brambleton::Nookfinder {

class ActionAfterDelay : public Engine::Component {
public:
    float delay = 0;
    Engine::Event<> ActionToDoAfterDelay;

    // Each call starts its own wait, so two calls fire the event twice.
    void Action();

private:
    Engine::Routine Delayed(float seconds);
};

} // namespace Brambleton::Nookfinder
