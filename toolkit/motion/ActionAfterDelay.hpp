#pragma once
// The tool library's delayed event: each call of Action invokes a scene-wired event `delay` seconds
// later. The wait is made once, when the component is created, so a later change of `delay` keeps the
// wait it had.

#include "engine/data/Event.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class ActionAfterDelay : public Engine::Component {
public:
    float delay = 0;
    Engine::Event<> ActionToDoAfterDelay;
    Engine::WaitForSeconds _wait;

    // Each call starts its own wait, so two calls fire the event twice.
    void Action();

protected:
    void Awake() override;

private:
    Engine::Routine Delayed();
};

} // namespace Brambleton::Tools
