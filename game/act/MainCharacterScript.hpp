#pragma once
// The component of the hidden main character: its touch starts the character's find, and the character
// answers with its own voice.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "toolkit/audio/DataEnum_AudioClipBank.hpp"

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
    // Heard once, when the touch finds the character (a giggle, its made-up voice); none keeps it silent.
    Tools::DataEnum_AudioClipBank sound_Discovery;

    void setGameManagerRef(GameManager* pGameManager) { gameManager = pGameManager; }
    void ActionOnTouch();
};

} // namespace Brambleton::Nookfinder
