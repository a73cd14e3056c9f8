#pragma once
// Deactivates a scene object some seconds after Action is called.

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Nookfinder {

class CloseGameobjectAfterDelay : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> GameobjectToClose;
    float DelayBeforeClosing = 0;

    void Action();

private:
    Engine::Routine Close(float seconds);
};

} // namespace Brambleton::Nookfinder
