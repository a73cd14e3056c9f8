#pragma once
// A data asset describing an animation state machine: parameters, and layers of states (each playing a
// clip) joined by transitions that fire on parameter conditions and exit times. Animators run it.
//
// {"type": "AnimatorController",
//  "parameters": [{"name": "Open", "type": "Trigger", "defaultFloat": 0, "defaultInt": 0, "defaultBool":
//  false}], "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Idle",
//              "states": [{"name": "Idle", "clip": {"asset": "Animations/Idle.json"}, "speed": 1, "tag": "",
//                          "transitions": [TRANSITION, ...]}],
//              "anyStateTransitions": [TRANSITION, ...]}]}
// TRANSITION: {"destinationState": "Open", "isExit": false,
//              "conditions": [{"mode": "If", "parameter": "Open", "threshold": 0}],
//              "hasExitTime": false, "exitTime": 1, "duration": 0, "hasFixedDuration": true, "offset": 0,
//              "canTransitionToSelf": true}
// Parameter types: Float, Int, Bool, Trigger. Condition modes: If, IfNot (bools and triggers), Greater,
// Less, Equals, NotEqual (ints and floats, against "threshold"). "isExit" returns to the default state.
// "duration" is in seconds with hasFixedDuration, else a fraction of the source state's length; "offset"
// is the destination's starting normalised time. The first layer is the base; later ones override it
// with their weight. A transition without exit time and without conditions is rejected.

#include "engine/animation/AnimationClip.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/DataAsset.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Numbered as the platform the game was written against stores them.
enum class AnimatorControllerParameterType : std::uint8_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode : std::uint8_t {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    int nameHash = 0; // Animator::StringToHash(name), set on load
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;

    int parameterIndex = -1; // set on load
};

struct AnimatorStateTransition {
    std::string destinationState;
    bool isExit = false;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool hasFixedDuration = true;
    float offset = 0;
    bool canTransitionToSelf = true;

    int destinationIndex = -1; // in the layer's states, set on load (the default state for exits)
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    std::string tag;
    std::vector<AnimatorStateTransition> transitions;

    // Set on load.
    int shortNameHash = 0;
    int fullPathHash = 0; // of "LayerName.StateName"
    int tagHash = 0;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    float weight = 1;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    int defaultStateIndex = 0; // set on load
};

class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Index of the parameter or -1.
    int FindParameter(int nameHash) const;
    // Index of the state of the layer whose short or full-path hash is given, or -1.
    int FindState(int layer, int stateHash) const;

    // Resolves names into indices and hashes; problems are logged and the offending parts dropped.
    void OnLoaded() override;

private:
    bool ResolveTransition(const AnimatorControllerLayer& layer, std::string_view from,
                           AnimatorStateTransition& transition) const;
};

} // namespace Engine
