#pragma once
// Hides the bookmark tabs while the act opens, reveals them one after another once the intro is over,
// and then releases the act's touch input.

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Brambleton::Nookfinder {

class GameManager;

class InGameUIHandler : public Engine::Component {
public:
    Engine::Ref<GameManager> gameManager;
    // The tabs, in reveal order.
    std::vector<Engine::Ref<Engine::GameObject>> Onglets;
    float delay_betwenReveals = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine DelayReval();
};

} // namespace Brambleton::Nookfinder
