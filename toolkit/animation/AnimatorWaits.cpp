/*
 * Turns the length of an animator's current state into a wait. The length is read once at the
 * start, so a later change of state does not alter it.
 */
#include "toolkit/animation/AnimatorWaits.hpp"

#include "engine/runtime/Time.hpp"

namespace Brambleton::Tools::Extensions {
namespace {

float CurrentLength(const Engine::Ref<Engine::Animator>& a, int layerIndex) {
    const Engine::Animator* animator = a.get();
    return animator != nullptr ? animator->GetCurrentAnimatorStateInfo(layerIndex).length : 0.f;
}

} // namespace

Engine::Routine WaitAnimationEnd(Engine::Ref<Engine::Animator> a, int layerIndex) {
    const float length = CurrentLength(a, layerIndex);
    if (length > 0) {
        co_await Engine::WaitForSeconds{length};
    }
}

// An empty predicate leaves only the time limit. Without an animator the end is the current time,
// so the loop stops at its first check.
Engine::Routine WaitUntilOrAnimationEnd(Engine::Ref<Engine::Animator> a, std::function<bool()> predicate,
                                        int layerIndex) {
    const float end = Engine::Time::time() + CurrentLength(a, layerIndex);
    while (!(predicate && predicate()) && Engine::Time::time() < end) {
        co_await Engine::NextFrame{};
    }
}

} // namespace Brambleton::Tools::Extensions
