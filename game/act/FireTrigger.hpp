#pragma once
// Sets a trigger on an animator the scene may have left unset.

#include "engine/animation/Animator.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace Brambleton::Nookfinder {

inline void FireTrigger(const Engine::Ref<Engine::Animator>& animator, const std::string& trigger) {
    if (Engine::Animator* target = animator.get()) {
        target->SetTrigger(trigger);
    }
}

} // namespace Brambleton::Nookfinder
