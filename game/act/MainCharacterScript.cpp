/*
 * Passes a touch to the GameManager, which holds the found state, and compares that state before
 * and after the call to decide whether this touch made the find.
 */
#include "game/act/MainCharacterScript.hpp"

#include "game/act/ActSounds.hpp"
#include "game/act/GameManager.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Brambleton::Nookfinder {

void MainCharacterScript::ActionOnTouch() {
    GameManager* manager = gameManager.get();
    // Once the character is found, the check after the call would be true for each further touch
    // and replay the clip.
    if (manager == nullptr || manager->CharacterTouched()) {
        return;
    }
    manager->HandleCharacterTouch();
    // Only a touch that found it: not one while input is locked.
    if (manager->CharacterTouched()) {
        ActSounds::PlayFindClip(sound_Discovery, 1);
    }
}

void RegisterMainCharacterScript() {
    Engine::Reflect<MainCharacterScript>("MainCharacterScript")
        .Base<Engine::Component>()
        .Field("gameManager", &MainCharacterScript::gameManager)
        .Field("imageSpriteRenderer", &MainCharacterScript::imageSpriteRenderer)
        .Field("sound_Discovery", &MainCharacterScript::sound_Discovery)
        .Method("ActionOnTouch", &MainCharacterScript::ActionOnTouch);
}

} // namespace Brambleton::Nookfinder
