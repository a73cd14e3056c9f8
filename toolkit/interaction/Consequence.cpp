/*
 * Carries out one authored action chosen by its type, either on an animator or on a list of
 * objects. Each type reads just the fields it needs and ignores the rest, and a missing target
 * makes the action do nothing.
 */
#include "toolkit/interaction/Consequence.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Etype = Consequence::Etype;

// Empty or destroyed references are skipped, so one missing object does not stop the rest of the
// list.
void SetActiveAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const Engine::Ref<Engine::GameObject>& object : objects) {
        if (Engine::GameObject* present = object.get()) {
            present->SetActive(active);
        }
    }
}

} // namespace

// Keeps no state between calls, so resolving again repeats the action. A type outside the enum
// matches no case and does nothing.
void Consequence::Resolve() {
    Engine::Animator* animator = _animator.get();
    switch (_type) {
    case Etype::AnimatorTrigger:
        if (animator != nullptr) {
            animator->SetTrigger(_name);
        }
        break;
    case Etype::AnimatorToPlay:
        if (animator != nullptr) {
            animator->Play(_name);
        }
        break;
    case Etype::AnimatorBoolean:
        if (animator != nullptr) {
            animator->SetBool(_name, _boolValue);
        }
        break;
    // The object cases do not use the animator, so they work with none assigned.
    case Etype::GameobjectToEnable:
        SetActiveAll(_gameObjects, true);
        break;
    case Etype::GameobjectToDisable:
        SetActiveAll(_gameObjects, false);
        break;
    }
}

void RegisterConsequence() {
    Engine::Reflect<Consequence>("Consequence")
        .Field("_type", &Consequence::_type)
        .Field("_gameObjects", &Consequence::_gameObjects)
        .Field("_name", &Consequence::_name)
        .Field("_animator", &Consequence::_animator)
        .Field("_boolValue", &Consequence::_boolValue);
    // A new Etype value needs a name here as well as a case in Resolve.
    Engine::RegisterEnum<Etype>({{"AnimatorTrigger", Etype::AnimatorTrigger},
                                 {"AnimatorToPlay", Etype::AnimatorToPlay},
                                 {"AnimatorBoolean", Etype::AnimatorBoolean},
                                 {"GameobjectToEnable", Etype::GameobjectToEnable},
                                 {"GameobjectToDisable", Etype::GameobjectToDisable}});
}

} // namespace Brambleton::Tools
