/*
 * Turns the saved progress into numbered interactions on the story controllers and keeps the
 * scroll position across visits to an act. Start notes the resting scroll and starts
 * WaitForInitialization, which restores the scroll, waits for the save data, sets every story's
 * look and, after a win, hands over to DelayStoryAnimation. SaveManager's static fields carry the
 * result of the act back to this menu. Controllers are reached through ControllerOf, which logs a
 * missing one so that its story is skipped while the others still play.
 */
#include "game/menu/MenuManager.hpp"

#include "toolkit/audio/PooledAudioManager.hpp"
#include "toolkit/interaction/InteractionController.hpp"
#include "toolkit/popup/RateMeBase.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

#include <algorithm>
#include <cstddef>

namespace Brambleton::Nookfinder {
namespace {

using Self = MenuManager;

constexpr const char* kScrolledCanvasState = "Main_Menu_Canvas_Scrollview";
constexpr float kRateMeDelay = 2;

} // namespace

void MenuManager::Delete() {
    DeleteSave::Delete();
    DeleteSaveAndReset();
}

void MenuManager::DeleteSaveAndReset() {
    SaveManager::ResetAll();
    PlayOnEveryStory(0);
    // Taken after ResetAll, so that the loop edits the statuses as the reset left them.
    std::vector<SaveManager::Story>& stories = SaveManager::SaveData->stories;
    for (std::size_t story = 0; story < stories.size(); ++story) {
        for (std::size_t act = 0; act < stories[story].actStatuses.size(); ++act) {
            // The first act of the first story keeps the status ResetAll gave it; every other act
            // is opened here.
            if (story != 0 || act != 0) {
                stories[story].actStatuses[act] = SaveManager::ActStatus::AVAILABLE;
            }
        }
    }
    PlayOnEveryStory(0);
    // Has to follow the loop, otherwise the opened acts would exist in memory only.
    SaveManager::SaveOnFile();
    // Comes after the plays of interaction 0 and chooses from the new statuses. Stories after the
    // first have nothing but AVAILABLE acts by now, so they get AllOpenInteraction.
    UpdateStoriesState(false);
    // The remembered position is reset along with the visible one, or FocusOnRightArea could later
    // bring back the old scroll.
    SaveManager::lastYAnchoredPosition = startScroll_;
    if (Engine::Transform* content = ContentTransform.get()) {
        content->SetLocalPosition({content->localPosition().x, startScroll_, 0});
    }
    Tools::PooledAudioManager::PlaySound(&erasedSound);
}

// Needs loaded save data with an entry for each element of ArrayOfSTORY, since at() throws on an
// index past the end. Only the story in focusedOnStory can be treated as newly won.
void MenuManager::UpdateStoriesState(bool isNewWin) {
    for (std::size_t story = 0; story < ArrayOfSTORY.size(); ++story) {
        CheckStateOfOneStory(ArrayOfSTORY[story].get(), SaveManager::SaveData->stories.at(story).actStatuses,
                             isNewWin && static_cast<int>(story) == SaveManager::focusedOnStory);
    }
}

void MenuManager::CheckStateOfOneStory(Engine::GameObject* pStory, const ActStatuses& pStoryStatuses,
                                       bool isLastStoryWin) {
    const int acts = static_cast<int>(pStoryStatuses.size());
    // Holds back the new win: with two acts won and lastActWin at 1, only act 0 counts and the
    // story shows 1, leaving the step to 2 to the unlock animation. The minimum keeps the loop
    // inside the array.
    const int counted = isLastStoryWin ? std::min(SaveManager::lastActWin, acts) : acts;
    int index = 0;
    for (int act = 0; act < counted; ++act) {
        if (pStoryStatuses[static_cast<std::size_t>(act)] == SaveManager::ActStatus::WIN) {
            // The last won act decides, even across a gap: WIN, WIN, AVAILABLE gives 2, and WIN,
            // LOCKED, WIN gives 3. No win leaves 0.
            index = act + 1;
        }
    }
    // Looks at all the acts, whatever was held back above. A single LOCKED or WIN act is enough to
    // fall back to the index.
    const bool allOpen =
        std::all_of(pStoryStatuses.begin(), pStoryStatuses.end(), [](SaveManager::ActStatus status) {
            return status == SaveManager::ActStatus::AVAILABLE;
        });
    if (Tools::InteractionController* controller = ControllerOf(pStory)) {
        controller->Play(allOpen ? AllOpenInteraction : index);
    }
}

void MenuManager::FocusOnRightArea() {
    if (Engine::Animator* animator = canvasAnimator.get()) {
        animator->Play(kScrolledCanvasState);
    }
    if (Engine::Transform* content = ContentTransform.get()) {
        // Only y is restored; x stays as laid out and z becomes 0.
        content->SetLocalPosition({content->localPosition().x, SaveManager::lastYAnchoredPosition, 0});
    }
}

void MenuManager::PlayClickButtonSound() {
    Tools::PooledAudioManager::PlaySound(&btActPlaySound);
}

void MenuManager::PlayLockedButtonSound() {
    Tools::PooledAudioManager::PlaySound(&btActLockSound);
}

void MenuManager::UpdateActUnlockAll() {
    SaveManager::UpdateActUnlockAll();
    // Plays on each story that has a controller, whether or not it had a locked act.
    PlayOnEveryStory(UnlockAllInteraction);
}

void MenuManager::Start() {
    DeleteSave::Start();
    if (const Engine::Transform* content = ContentTransform.get()) {
        // Must be read before the routine below starts, because FocusOnRightArea may move the
        // content and DeleteSaveAndReset returns to this value.
        startScroll_ = content->localPosition().y;
    }
    StartCoroutine(WaitForInitialization());
}

Engine::Routine MenuManager::WaitForInitialization() {
    // Scrolling needs no story statuses, so it is done before the wait and the list doesn't jump
    // once the data arrives.
    if (SaveManager::wasInGame) {
        FocusOnRightArea();
    }
    co_await Engine::WaitUntil{[] { return SaveManager::isInitialized; }};
    // A non-empty animation name is the sign that an act has just been won.
    const bool isNewWin = !SaveManager::animationString.empty();
    // Sets the look from before the win first; the delayed animation then plays on top of it.
    UpdateStoriesState(isNewWin);
    if (isNewWin && SaveManager::SaveData != nullptr) {
        StartCoroutine(DelayStoryAnimation(SaveManager::animationString, SaveManager::focusedOnStory,
                                           SaveManager::focusedOnAct));
    }
}

Engine::Routine MenuManager::DelayStoryAnimation(std::string name, int story, int act) {
    co_await Engine::WaitForSeconds{delay_StoryAnimation};
    // The first transition with this name is used, so a later duplicate would never play.
    const auto found =
        std::find_if(transitions.begin(), transitions.end(),
                     [&name](const Tools::GUIDSelect& transition) { return transition.Name() == name; });
    if (found == transitions.end()) {
        Engine::Log::Error("Cannot find animation '" + name + "'");
    } else if (story < 0 || static_cast<std::size_t>(story) >= ArrayOfSTORY.size()) {
        Engine::Log::Error("MenuManager: no story " + std::to_string(story) + " to play '" + name + "' on");
    } else if (Tools::InteractionController* controller =
                   ControllerOf(ArrayOfSTORY[static_cast<std::size_t>(story)].get())) {
        controller->Play(found->value);
    }
    // Reached even when the animation or the story was not found. For act 2 the request comes
    // kRateMeDelay after the animation step: with a delay_StoryAnimation of 1, that is 3 seconds
    // after this routine started.
    if (act == 2) {
        co_await Engine::WaitForSeconds{kRateMeDelay};
        // The rate-me pop-up decides itself whether to show anything; a menu without one asks nothing.
        if (Tools::RateMeBase* rateMe = Tools::RateMeBase::Instance()) {
            rateMe->RequestRateMe();
        }
    }
}

// Callers must test the result for null; the log tells an empty slot of ArrayOfSTORY from a story
// object without the component.
Tools::InteractionController* MenuManager::ControllerOf(const Engine::GameObject* pStory) const {
    Tools::InteractionController* controller =
        pStory != nullptr ? pStory->GetComponent<Tools::InteractionController>() : nullptr;
    if (controller == nullptr) {
        Engine::Log::Error("MenuManager on " + gameObject()->name() + ": " +
                           (pStory != nullptr ? "story " + pStory->name() + " has no InteractionController"
                                              : std::string("a story of ArrayOfSTORY is missing")));
    }
    return controller;
}

void MenuManager::PlayOnEveryStory(int interaction) {
    for (const Engine::Ref<Engine::GameObject>& story : ArrayOfSTORY) {
        if (Tools::InteractionController* controller = ControllerOf(story.get())) {
            controller->Play(interaction);
        }
    }
}

void RegisterMenuManager() {
    Engine::Reflect<Self>("MenuManager")
        .Base<Tools::DeleteSave>()
        .Field("ArrayOfSTORY", &Self::ArrayOfSTORY)
        .Field("btActPlaySound", &Self::btActPlaySound)
        .Field("btActLockSound", &Self::btActLockSound)
        .Field("erasedSound", &Self::erasedSound)
        .Field("canvasAnimator", &Self::canvasAnimator)
        .Field("ContentTransform", &Self::ContentTransform)
        .Field("delay_StoryAnimation", &Self::delay_StoryAnimation)
        .Field("isLoading", &Self::isLoading)
        .Field("transitions", &Self::transitions)
        .Method("DeleteSaveAndReset", &Self::DeleteSaveAndReset)
        .Method("UpdateActUnlockAll", &Self::UpdateActUnlockAll);
}

} // namespace Brambleton::Nookfinder
