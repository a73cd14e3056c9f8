/*
 * Handles a press on an act button in the menu: a locked act plays a sound and points to an open
 * one, any other act is launched. The button learns its story and act from its place in the
 * hierarchy, and ignores presses until that is done. Launch leaves the chosen act and the scroll
 * position in SaveManager's static fields, where they outlast the menu scene. The menu's isLoading
 * flag is shared by its buttons, so one launch blocks the others.
 */
#include "game/menu/ButtonActScript.hpp"

#include "game/menu/MenuManager.hpp"
#include "toolkit/audio/PooledAudioManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <climits>

namespace Brambleton::Nookfinder {
namespace {

using Self = ButtonActScript;

// Seconds during which further presses are ignored after an accepted one, on a locked act too.
constexpr float kPressLock = 1.2f;
constexpr const char* kPressedState = "BT_ACT_Pressed";

} // namespace

void ButtonActScript::Action() {
    MenuManager* menu = menuManager.get();
    if (!canInteract || !placed_ || menu == nullptr || menu->isLoading) {
        return;
    }
    StartCoroutine(lockInputForanInstant(kPressLock));
    // Read again at the press, since the status may have changed after the button was placed.
    actStatus = SaveManager::GetActStatus(storyIndex, actIndex);
    if (actStatus == SaveManager::ActStatus::LOCKED) {
        PlayPressed();
        menu->PlayLockedButtonSound();
        NudgeFirstOpenAct();
        return;
    }
    Launch(*menu);
}

void ButtonActScript::Awake() {
    menuManager = Engine::SceneManager::Current().FindObjectOfType<MenuManager>();
    if (menuManager == nullptr) {
        Engine::Log::Error("ButtonActScript on " + gameObject()->name() + ": no MenuManager in the scene");
    }
    _animator = GetComponent<Engine::Animator>();
    _loadScene = GetComponent<Tools::LoadScene>();
}

void ButtonActScript::OnEnable() {
    // Runs at each enable, so the indices are worked out again if the button was moved while
    // disabled.
    StartCoroutine(WaitForInitialization());
}

Engine::Routine ButtonActScript::WaitForInitialization() {
    // The status below comes from the save data, which must be loaded first.
    co_await Engine::WaitUntil{[] { return SaveManager::isInitialized; }};
    // The story is three levels up. The third button of the second story gets actIndex 2 and
    // storyIndex 1, provided that buttons and stories have no other siblings before them.
    const Engine::Transform* parent = transform()->parent();
    const Engine::Transform* story =
        parent != nullptr && parent->parent() != nullptr ? parent->parent()->parent() : nullptr;
    if (story == nullptr) {
        Engine::Log::Error("ButtonActScript on " + gameObject()->name() +
                           ": the story object is not its parent's parent's parent");
        co_return;
    }
    actIndex = transform()->GetSiblingIndex();
    storyIndex = story->GetSiblingIndex();
    actStatus = SaveManager::GetActStatus(storyIndex, actIndex);
    placed_ = true;
}

Engine::Routine ButtonActScript::lockInputForanInstant(float seconds) {
    canInteract = false;
    co_await Engine::WaitForSeconds{seconds};
    canInteract = true;
}

void ButtonActScript::Launch(MenuManager& menu) {
    // All of this is written before Load, while the menu and its scroll content still exist.
    SaveManager::focusedOnStory = storyIndex;
    SaveManager::focusedOnAct = actIndex;
    if (const Engine::Transform* content = menu.ContentTransform.get()) {
        SaveManager::lastYAnchoredPosition = content->localPosition().y;
    }
    SaveManager::lastActWin = INT_MAX;
    SaveManager::wasInGame = true;
    SaveManager::animationString.clear();
    menu.PlayClickButtonSound();
    PlayPressed();
    // Uses the status that Action has just read, so Launch relies on being called after it.
    Tools::PooledAudioManager::PlaySound(actStatus == SaveManager::ActStatus::WIN ? &winClipSound
                                                                                  : &availableClipSound);
    // Set before Load, so a press on another button during the transition is turned away.
    menu.isLoading = true;
    if (Tools::LoadScene* loader = _loadScene.get()) {
        loader->Load();
    } else {
        Engine::Log::Error("ButtonActScript on " + gameObject()->name() + ": no LoadScene to launch the act");
    }
}

void ButtonActScript::NudgeFirstOpenAct() const {
    const ButtonActScript* first = nullptr;
    for (ButtonActScript* button : Engine::SceneManager::Current().FindObjectsOfType<ButtonActScript>()) {
        // Unplaced buttons are skipped because their indices are not worked out yet. The lowest
        // act index wins whatever order the search returns: with act 0 won and acts 2 and 1
        // available, act 1 is nudged. With none available nothing plays.
        if (button->placed_ && button->storyIndex == storyIndex &&
            SaveManager::GetActStatus(storyIndex, button->actIndex) == SaveManager::ActStatus::AVAILABLE &&
            (first == nullptr || button->actIndex < first->actIndex)) {
            first = button;
        }
    }
    if (first != nullptr && first->_animator.get() != nullptr) {
        first->_animator.get()->Play(NudgedState);
    }
}

void ButtonActScript::PlayPressed() {
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play(kPressedState);
    }
}

void RegisterButtonActScript() {
    Engine::Reflect<Self>("ButtonActScript")
        .Base<Engine::Component>()
        .Field("storyIndex", &Self::storyIndex)
        .Field("actIndex", &Self::actIndex)
        .Field("actStatus", &Self::actStatus)
        .Field("menuManager", &Self::menuManager)
        .Field("availableClipSound", &Self::availableClipSound)
        .Field("winClipSound", &Self::winClipSound)
        .Field("canInteract", &Self::canInteract)
        .Field("_animator", &Self::_animator)
        .Field("_loadScene", &Self::_loadScene)
        .Method("Action", &Self::Action);
}

} // namespace Brambleton::Nookfinder
