#pragma once
// The component of the hidden main character: its touch starts the character's find.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace Brambleton::Nookfinder {

class GameManager;

class MainCharacterScript : public Engine::Component {
public:
    Engine::Ref<GameManager> gameManager;
    // The character's picture; its children, grandchildren and the circle beside it are lifted with it.
    Engine::Ref<Engine::SpriteRenderer> imageSpriteRenderer;

    void setGameManagerRef(GameManager* pGameManager) { gameManager = pGameManager; }
    void ActionOnTouch();
};

} // namespace Brambleton::Nookfinder
