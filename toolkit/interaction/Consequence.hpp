#pragma once
// An authored one-shot action on an animation state machine (trigger, state, bool) or on scene objects
// (activate, deactivate).

#include "engine/animation/Animator.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/GameObject.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Brambleton::Tools {

class Consequence {
public:
    enum class Etype : std::int32_t {
        AnimatorTrigger = 0,
        AnimatorToPlay = 1,
        AnimatorBoolean = 2,
        GameobjectToEnable = 3,
        GameobjectToDisable = 4
    };

    Etype _type = Etype::AnimatorTrigger;
    std::vector<Engine::Ref<Engine::GameObject>> _gameObjects;
    // Trigger, state or parameter name.
    std::string _name;
    Engine::Ref<Engine::Animator> _animator;
    bool _boolValue = false;

    void Resolve();
};

} // namespace Brambleton::Tools
