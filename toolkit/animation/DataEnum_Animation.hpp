#pragma once
// Selects one parameter of a scene object's animation state machine (or the words "enable" / "disable",
// which switch the object instead) and sets it from data.

#include "toolkit/animation/DataEnum.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/scene/GameObject.hpp"

#include <string>

namespace Brambleton::Tools {

class DataEnum_Animation : public DataEnum<Engine::GameObject> {
public:
    using ParameterType = Engine::AnimatorControllerParameterType;

    // Found from `item` when missing.
    Engine::Ref<Engine::Animator> animator;
    ParameterType type = ParameterType::Trigger;
    // Activate the object before setting the parameter.
    bool forceEnabled = true;

    // Once: finds the state machine and takes the exact name and type of the parameter whose name matches
    // `trigger` in any letter case. Without a match both stay as authored.
    void Init();
    // Init, then sets the parameter (a trigger; other types to 0).
    void Play();

    // The apply step: "disable" / "enable" (any case) switch `gm`; otherwise sets the parameter on `an`
    // when `gm` is (or, with forceEnabled, is made) active in the hierarchy. Ints round halves to even,
    // bools are value != 0.
    static void Play(Engine::GameObject* gm, Engine::Animator* an, const std::string& trigger,
                     bool forceEnabled, ParameterType type = ParameterType::Trigger, float value = 0);
};

} // namespace Brambleton::Tools
