/*
 * Decides what becomes of the running players when another clip starts. Without
 * onlyLastOneInstance the new player just joins them; with it, a matching player is restarted in
 * the new one's place and the others are aborted.
 */
#include "toolkit/animation/AnimationMinifiedController.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Self = AnimationMinifiedController;
} // namespace

void AnimationMinifiedController::AddPlayer(const std::string& id, AnimationMinifiedPlayer* player) {
    if (player == nullptr) {
        return;
    }
    if (!onlyLastOneInstance) {
        Controller::AddPlayer(id, player);
        return;
    }
    // A match needs both the same id and the same clip. With two matches, the first is reset and
    // the second aborted.
    bool kept = false;
    for (auto& [groupId, players] : containers) {
        for (AnimationMinifiedPlayer* running : players) {
            if (!kept && groupId == id && running->elements == player->elements) {
                running->Reset();
                kept = true;
            } else {
                running->Abort();
            }
        }
    }
    if (kept) {
        Withdraw(player);
    } else {
        // Added after the loop, so that the new player is not aborted with the rest.
        Controller::AddPlayer(id, player);
    }
}

void RegisterAnimationMinifiedController() {
    Engine::Reflect<Self>("AnimationMinifiedController")
        .Base<Controller<>>()
        .Field<int>("positionPlay", &Self::positionPlay)
        .Field<std::vector<AnimationMinifiedContainer>>("resources", &Self::resources)
        .Field("onlyLastOneInstance", &Self::onlyLastOneInstance);
}

} // namespace Brambleton::Tools
