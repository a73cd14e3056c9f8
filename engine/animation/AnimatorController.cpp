#include "engine/animation/AnimatorController.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

#include <algorithm>

namespace Engine {
namespace {

using ParameterType = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Bools and triggers are either on or off, the other types are numbers; ResolveTransition matches
// this split against IsSwitchMode.
bool IsSwitch(ParameterType type) {
    return type == ParameterType::Bool || type == ParameterType::Trigger;
}
bool IsSwitchMode(Mode mode) {
    return mode == Mode::If || mode == Mode::IfNot;
}

} // namespace

// The first match wins, so of two parameters with the same name only the earlier one can be found.
int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        if (parameters[index].nameHash == nameHash) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

int AnimatorController::FindState(int layer, int stateHash) const {
    // The range check comes before the cast to an unsigned index, where -1 would turn into a huge
    // number.
    if (layer < 0 || layer >= static_cast<int>(layers.size())) {
        return -1;
    }
    const std::vector<AnimatorState>& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t index = 0; index < states.size(); ++index) {
        // For a state "Idle" on the layer "Base Layer", the hash of "Idle" and the hash of "Base
        // Layer.Idle" both match. If several states match, the earliest is returned.
        if (states[index].shortNameHash == stateHash || states[index].fullPathHash == stateHash) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void AnimatorController::OnLoaded() {
    for (AnimatorControllerParameter& parameter : parameters) {
        parameter.nameHash = Animator::StringToHash(parameter.name);
    }
    // An empty list is reported but does not stop the load; the loop below then has nothing to do.
    if (layers.empty()) {
        Log::Error("AnimatorController '" + name() + "': it needs at least one layer");
    }
    for (AnimatorControllerLayer& layer : layers) {
        // The whole layer is hashed before its transitions are resolved, since a transition may
        // lead to a state further down the list.
        for (AnimatorState& state : layer.states) {
            state.shortNameHash = Animator::StringToHash(state.name);
            state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            state.tagHash = Animator::StringToHash(state.tag);
        }
        // The layer's index comes from its address, which works because the loop holds a reference
        // into the layers vector and not a copy.
        const int defaultState =
            FindState(static_cast<int>(&layer - layers.data()), Animator::StringToHash(layer.defaultState));
        if (!layer.defaultState.empty() && defaultState < 0) {
            Log::Error("AnimatorController '" + name() + "': layer '" + layer.name + "': no default state '" +
                       layer.defaultState + "'");
        }
        // A failed lookup gives -1, which becomes 0, the first state. The index is 0 for a layer
        // without states too, so it does not prove that a state exists. It must be set before the
        // transitions are resolved, because exits copy it.
        layer.defaultStateIndex = std::max(defaultState, 0);
        for (AnimatorState& state : layer.states) {
            // Resolving and filtering share one pass: the call fills in the indices of the
            // transition and its result decides whether the transition stays.
            std::erase_if(state.transitions, [&](AnimatorStateTransition& transition) {
                return !ResolveTransition(layer, state.name, transition);
            });
        }
        std::erase_if(layer.anyStateTransitions, [&](AnimatorStateTransition& transition) {
            return !ResolveTransition(layer, "Any State", transition);
        });
    }
}

// Returns whether the transition is to be kept. The layer must be an element of this controller's
// layers, as its index is worked out from its address.
bool AnimatorController::ResolveTransition(const AnimatorControllerLayer& layer, std::string_view from,
                                           AnimatorStateTransition& transition) const {
    // Prefix for the messages below, for example "AnimatorController 'Door': layer 'Base Layer':
    // transition Idle -> Open: ".
    const std::string where = "AnimatorController '" + name() + "': layer '" + layer.name + "': transition " +
                              std::string(from) + " -> " +
                              (transition.isExit ? std::string("Exit") : transition.destinationState) + ": ";
    const int layerIndex = static_cast<int>(&layer - layers.data());
    // An exit takes the default state's index and ignores destinationState, so only a named
    // destination can fail the check below.
    transition.destinationIndex =
        transition.isExit ? layer.defaultStateIndex
                          : FindState(layerIndex, Animator::StringToHash(transition.destinationState));
    if (transition.destinationIndex < 0) {
        Log::Error(where + "no such state");
        return false;
    }
    // Such a transition would have nothing to say when it fires.
    if (!transition.hasExitTime && transition.conditions.empty()) {
        Log::Error(where + "it has neither an exit time nor conditions");
        return false;
    }
    // One bad condition rejects the whole transition. Dropping just the condition would leave a
    // transition with fewer tests than its data asks for.
    for (AnimatorCondition& condition : transition.conditions) {
        condition.parameterIndex = FindParameter(Animator::StringToHash(condition.parameter));
        if (condition.parameterIndex < 0) {
            Log::Error(where + "no parameter '" + condition.parameter + "'");
            return false;
        }
        const ParameterType type = parameters[static_cast<std::size_t>(condition.parameterIndex)].type;
        // Both sides must agree: a Trigger with If passes (true and true), a Float with If fails
        // (false and true), and so does a Bool with Greater. Int and Float are not told apart, so
        // both accept the four comparison modes.
        if (IsSwitch(type) != IsSwitchMode(condition.mode)) {
            Log::Error(where + "parameter '" + condition.parameter + "' cannot be tested with this mode");
            return false;
        }
    }
    return true;
}

void RegisterAnimatorController() {
    RegisterEnum<ParameterType>({{"Float", ParameterType::Float},
                                 {"Int", ParameterType::Int},
                                 {"Bool", ParameterType::Bool},
                                 {"Trigger", ParameterType::Trigger}});
    RegisterEnum<Mode>({{"If", Mode::If},
                        {"IfNot", Mode::IfNot},
                        {"Greater", Mode::Greater},
                        {"Less", Mode::Less},
                        {"Equals", Mode::Equals},
                        {"NotEqual", Mode::NotEqual}});
    Reflect<AnimatorControllerParameter>("AnimatorControllerParameter")
        .Field("name", &AnimatorControllerParameter::name)
        .Field("type", &AnimatorControllerParameter::type)
        .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
    Reflect<AnimatorCondition>("AnimatorCondition")
        .Field("mode", &AnimatorCondition::mode)
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("threshold", &AnimatorCondition::threshold);
    Reflect<AnimatorStateTransition>("AnimatorStateTransition")
        .Field("destinationState", &AnimatorStateTransition::destinationState)
        .Field("isExit", &AnimatorStateTransition::isExit)
        .Field("conditions", &AnimatorStateTransition::conditions)
        .Field("hasExitTime", &AnimatorStateTransition::hasExitTime)
        .Field("exitTime", &AnimatorStateTransition::exitTime)
        .Field("duration", &AnimatorStateTransition::duration)
        .Field("hasFixedDuration", &AnimatorStateTransition::hasFixedDuration)
        .Field("offset", &AnimatorStateTransition::offset)
        .Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
    Reflect<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("tag", &AnimatorState::tag)
        .Field("transitions", &AnimatorState::transitions);
    Reflect<AnimatorControllerLayer>("AnimatorControllerLayer")
        .Field("name", &AnimatorControllerLayer::name)
        .Field("weight", &AnimatorControllerLayer::weight)
        .Field("defaultState", &AnimatorControllerLayer::defaultState)
        .Field("states", &AnimatorControllerLayer::states)
        .Field("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);
    Reflect<AnimatorController>("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);
}

} // namespace Engine
