#pragma once
// The main menu: shows how far the child has come in each story by playing one of the story's
// interactions, scrolls back to where the child was when coming back from an act and then plays the
// unlock animation the act's victory named, and deletes the saved progress on request.

#include "game/progress/SaveManager.hpp"
#include "toolkit/audio/DataEnum_AudioClipBank.hpp"
#include "toolkit/core/guid/GUIDSelect.hpp"
#include "toolkit/saves/DeleteSave.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <array>
#include <vector>

namespace Brambleton::Tools {
class InteractionController;
}

namespace Brambleton::Nookfinder {

class MenuManager : public Tools::DeleteSave {
public:
    using ActStatuses = std::array<SaveManager::ActStatus, 3>;

    // Interactions of a story's controller: 0 to 3 show the highest act won; this one follows the
    // development shortcut that wins every locked act.
    static constexpr int UnlockAllInteraction = 11;
    // The look of a story whose acts are all open and none won (after "Delete Save"): no padlock shows.
    static constexpr int AllOpenInteraction = 14;

    // One per story, index = story number; each carries an InteractionController.
    std::vector<Engine::Ref<Engine::GameObject>> ArrayOfSTORY;
    Tools::DataEnum_AudioClipBank btActPlaySound;
    Tools::DataEnum_AudioClipBank btActLockSound;
    // Tells that the progress was erased.
    Tools::DataEnum_AudioClipBank erasedSound;
    Engine::Ref<Engine::Animator> canvasAnimator;
    // The scrolled content; its local y is the scroll position.
    Engine::Ref<Engine::Transform> ContentTransform;
    float delay_StoryAnimation = 0;
    // An act is being launched: further act presses are ignored.
    bool isLoading = false;
    // The unlock animations of the story controllers, each an interaction id with its name.
    std::vector<Tools::GUIDSelect> transitions;

    bool CanDeleteSave() const override { return true; }
    void Delete() override;
    // Recreates the save file, then opens every act and writes it again; every story shows interaction 0.
    // The menu shows that it is done: the list goes back to where it started, with a sound.
    void DeleteSaveAndReset();

    void UpdateStoriesState(bool isNewWin);
    // Plays the interaction numbered after the highest act won; for the story just played
    // (isLastStoryWin), only acts before the first one newly won count, so the unlock animation can follow.
    void CheckStateOfOneStory(Engine::GameObject* pStory, const ActStatuses& pStoryStatuses,
                              bool isLastStoryWin);
    void FocusOnRightArea();
    void PlayClickButtonSound();
    void PlayLockedButtonSound();
    // Development shortcut: every locked act becomes won, and every story plays UnlockAllInteraction.
    void UpdateActUnlockAll();

protected:
    void Start() override;

private:
    Engine::Routine WaitForInitialization();
    // Takes the won act's animation, story and act when it starts: a tap on an act during the delay
    // changes what the save store holds.
    Engine::Routine DelayStoryAnimation(std::string name, int story, int act);

    // The story's controller, or null with the error logged.
    Tools::InteractionController* ControllerOf(const Engine::GameObject* pStory) const;
    void PlayOnEveryStory(int interaction);

    // The scroll position the menu started at, before any return from an act moved it.
    float startScroll_ = 0;
};

} // namespace Brambleton::Nookfinder
