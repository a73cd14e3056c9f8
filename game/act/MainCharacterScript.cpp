#include "game/act/MainCharacterScript.hpp"

#include "game/act/GameManager.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Brambleton::Nookfinder {

void MainCharacterScript::ActionOnTouch() {
    if (GameManager* manager = gameManager.get()) {
        manager->HandleCharacterTouch();
    }
}

void RegisterMainCharacterScript() {
    Engine::Reflect<MainCharacterScript>("MainCharacterScript")
        .Base<Engine::Component>()
        .Field("gameManager", &MainCharacterScript::gameManager)
        .Field("imageSpriteRenderer", &MainCharacterScript::imageSpriteRenderer)
        .Method("ActionOnTouch", &MainCharacterScript::ActionOnTouch);
}

} // namespace Brambleton::Nookfinder
