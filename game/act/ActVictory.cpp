/*
 * Decides whether the act is won and runs its ending. The delayed check starts the victory
 * routine, which locks touch, shows the outro, records the progress and then waits for ActFinished
 * before loading the next scene. The inVictory flag lets the ending run only once, whichever
 * caller starts it.
 */
#include "game/act/ActVictory.hpp"

#include "game/act/ActSounds.hpp"
#include "game/act/FireTrigger.hpp"
#include "game/act/GameManager.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/progress/SaveManager.hpp"
#include "game/progress/VictoryProgression.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/timeline/TimelinePlayer.hpp"
#include "toolkit/backkey/BackButtonCatcher.hpp"
#include "toolkit/camera/CameraManned.hpp"
#include "toolkit/popup/PopUpBase.hpp"
#include "toolkit/transition/LoadScene.hpp"

#include <algorithm>

namespace Brambleton::Nookfinder {

bool ActVictory::CheckVictory() {
    auto allFound = [](const std::vector<Engine::Ref<UniqueObjectScript>>& things) {
        // An empty list counts as all found, and references whose object is gone are skipped, so
        // neither can block the victory.
        return std::none_of(things.begin(), things.end(), [](const Engine::Ref<UniqueObjectScript>& thing) {
            const UniqueObjectScript* script = thing.get();
            return script != nullptr && !script->isFound;
        });
    };
    if (allFound(act_.collectibleItems)) {
        act_.AllCollectibleFound = true;
    }
    if (allFound(act_.UniqueItems)) {
        act_.AllUniqueFound = true;
    }
    return act_.AllUniqueFound && act_.AllCollectibleFound && act_.MainCharacterIsFound;
}

Engine::Routine ActVictory::DelayedCheckForVictory(float pdelay) {
    co_await Engine::WaitForSeconds{pdelay};
    // Several delayed checks can be pending at once and each may succeed; VictoryAnimation turns
    // away all but the first.
    if (CheckVictory()) {
        act_.StopHintTimer();
        FireTrigger(act_.hintIconAnimator, act_.hintIconAnimatorTrigger_Hide);
        act_.StartCoroutine(VictoryAnimation());
    }
}

Engine::Routine ActVictory::VictoryAnimation() {
    if (act_.inVictory) {
        co_return;
    }
    // Set before the first wait, so that a second start in the same frame already sees it.
    act_.inVictory = true;
    // The celebration takes the back key and does nothing with it, so that no question opens over it.
    act_.gameObject()->AddComponent<Tools::BackButtonCatcher>();
    co_await Engine::WaitForEndOfFrame{};
    // If touch is already locked here, the camera reset and the outro are skipped too, but the
    // progress is still recorded.
    if (!act_.inputLocked) {
        act_.SetInputlocked(true);
        if (Tools::CameraManned* camera = Tools::CameraManned::MainCamera()) {
            camera->ResetCamera();
        }
        if (Engine::TimelinePlayer* outro = act_.OutroTimeline.get()) {
            outro->gameObject()->SetActive(true);
            ActSounds::DuckUnderFanfare(*outro->gameObject());
        }
    }
    // Recorded before the wait, so the win does not depend on the outro reaching its end.
    RecordProgress();
    // A question asked before the celebration began is answered before the next scene loads.
    co_await Engine::WaitUntil{
        [this] { return act_.ActFinished && Tools::PopUpBase::DisplayedCount() == 0; }};
    if (Tools::LoadScene* loader = act_._loadScene.get()) {
        loader->Load();
    }
}

void ActVictory::RecordProgress() {
    SaveManager::Instance(); // an act started on its own loads the progress here
    if (SaveManager::SaveData == nullptr) {
        Engine::Log::Error("GameManager : no progress loaded; the victory is not recorded");
        return;
    }
    Story& story = SaveManager::SaveData->stories.at(static_cast<std::size_t>(SaveManager::focusedOnStory));
    const std::string next =
        act_._loadScene.get() != nullptr ? act_._loadScene.get()->sceneToLoad : std::string{};
    VictoryProgression outcome = DecideVictory(story, next, SaveManager::lastActWin);
    // The new statuses are kept in memory in every case and written to file only when the outcome
    // asks for it.
    story = outcome.statuses;
    SaveManager::lastActWin = outcome.lastActWin;
    SaveManager::animationString = outcome.animationString;
    if (outcome.save) {
        SaveManager::SaveOnFile();
    }
}

} // namespace Brambleton::Nookfinder
