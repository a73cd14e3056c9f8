#pragma once
// An authored choice of one entry of an animation state machine (its name and position); plain data.

#include "engine/animation/Animator.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace Brambleton::Tools {

struct AnimationSelector {
    Engine::Ref<Engine::Animator> animator;
    std::string name;
    int index = 0;
};

} // namespace Brambleton::Tools
