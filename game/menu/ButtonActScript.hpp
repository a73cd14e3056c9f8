#pragma once
// An act button of the main menu: launches its act when the act is open, or plays the locked reaction and
// nudges the story's act to play first.
// Its act is its position among its siblings; its story is the position of its parent's parent's parent.

#include "game/progress/SaveManager.hpp"
#include "toolkit/audio/DataEnum_AudioClipBank.hpp"
#include "toolkit/transition/LoadScene.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"

namespace Brambleton::Nookfinder {

class MenuManager;

class ButtonActScript : public Engine::Component {
public:
    // Read from the menu layout once the save data is there.
    int storyIndex = 0;
    int actIndex = 0;
    // As last read from the save data.
    SaveManager::ActStatus actStatus = SaveManager::ActStatus::LOCKED;
    Engine::Ref<MenuManager> menuManager;
    Tools::DataEnum_AudioClipBank availableClipSound;
    Tools::DataEnum_AudioClipBank winClipSound;
    // False for a moment after each press.
    bool canInteract = true;
    Engine::Ref<Engine::Animator> _animator;
    // Its sceneToLoad is the act's scene.
    Engine::Ref<Tools::LoadScene> _loadScene;

    // The state an open act's button plays when a locked act of its story is tapped.
    static constexpr const char* NudgedState = "BT_ACT_Nudged";

    // Bound to the button's click.
    void Action();
    // The button knows its story and act (presses before then launch nothing).
    bool IsPlaced() const { return placed_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine WaitForInitialization();
    Engine::Routine lockInputForanInstant(float seconds);
    void Launch(MenuManager& menu);
    void PlayPressed();
    // A locked act points at the open act of its story that comes first: that button bounces.
    void NudgeFirstOpenAct() const;

    // The indices have been read from the layout; presses before then have no act to launch.
    bool placed_ = false;
};

} // namespace Brambleton::Nookfinder
