/*
 * Runs the wait that ends with the hint icon showing. The handle of the running wait is kept in
 * the GameManager as _coroutineWaitHint, and the wait is started and stopped on that object, so
 * this class has no state but the reference. Both ResetHintDisplay and FindHidenObject end by
 * restarting the wait.
 */
#include "game/act/HintTimer.hpp"

#include "game/act/FireTrigger.hpp"
#include "game/act/GameManager.hpp"
#include "game/motion/FollowWithOffset.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "toolkit/camera/CameraManned.hpp"

namespace Brambleton::Nookfinder {

Engine::Routine HintTimer::UnlockGameInput() {
    co_await Engine::WaitUntil{[this] { return act_.ActOpened; }};
    ResetHintDisplay();
}

void HintTimer::StopHintTimer() {
    if (act_._coroutineWaitHint) {
        act_.StopCoroutine(act_._coroutineWaitHint);
    }
    // Cleared even when nothing ran, so a later stop does not act on an old handle.
    act_._coroutineWaitHint = {};
}

void HintTimer::RestartHintTimer() {
    StopHintTimer();
    act_._coroutineWaitHint = act_.StartCoroutine(DisplayHint());
}

void HintTimer::ResetHintDisplay() {
    if (FollowWithOffset* follower = act_.hintFollower.get()) {
        follower->target = nullptr;
    }
    FireTrigger(act_.hintIconAnimator, act_.hintIconAnimatorTrigger_Hide);
    RestartHintTimer();
}

Engine::Routine HintTimer::DisplayHint() {
    co_await Engine::WaitForSeconds{act_.delayBeforeShowingHint};
    if (Engine::Animator* icon = act_.hintIconAnimator.get()) {
        // A trigger stays set until a transition uses it up; a Hide left pending could close the
        // icon right after Show.
        icon->ResetTrigger(act_.hintIconAnimatorTrigger_Hide);
        icon->SetTrigger(act_.hintIconAnimatorTrigger_Show);
    }
}

void HintTimer::FindHidenObject() {
    Engine::GameObject* target = act_.NextToFind();
    if (target == nullptr) {
        return;
    }
    // The character is pointed at from one unit above: at (2, 3) the pointer goes to (2, 4). The
    // pointer keeps its own z, as offset.z is 0 in both cases.
    const Engine::Vector3 offset =
        target == act_.HiddenCharacter.get() ? Engine::Vector3{0, 1, 0} : Engine::Vector3{};
    if (Engine::GameObject* pointer = act_.hint.get()) {
        const Engine::Vector3 at = target->transform()->position();
        pointer->transform()->SetPosition(
            {at.x + offset.x, at.y + offset.y, pointer->transform()->position().z + offset.z});
    }
    if (FollowWithOffset* follower = act_.hintFollower.get()) {
        follower->target = target;
    }
    FireTrigger(act_.hintAnimator, act_.hintAnimatorTrigger_Show);
    if (Tools::CameraManned* camera = Tools::CameraManned::MainCamera()) {
        camera->Focus(*target->transform());
    }
    // A timer still running from an earlier hint would show the icon later, even during the outro.
    RestartHintTimer();
}

} // namespace Brambleton::Nookfinder
