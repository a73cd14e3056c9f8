#pragma once
// A simpler touch target for a collectible: its touch counts it on its tab at once, without a flight.
// The scene supplies its game manager.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace Brambleton::Nookfinder {

class GameManager;

class CollectibleScript : public Engine::Component {
public:
    Engine::Ref<GameManager> gameManager;

    void setGameManagerRef(GameManager* pGameManager) { gameManager = pGameManager; }
    void ActionOnTouch();
};

} // namespace Brambleton::Nookfinder
