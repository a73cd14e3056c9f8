#include "engine/animation/Animator.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

using ParameterType = AnimatorControllerParameterType;

// Built at compile time: each entry is the result of pushing one byte value through eight shift
// steps, lowest bit first, so StringToHash needs one lookup per character.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t index = 0; index < 256; ++index) {
        std::uint32_t crc = index;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        table[index] = crc;
    }
    return table;
}();

// Both kinds live in boolValue, which is why Writable lets one be set as the other.
bool IsSwitch(ParameterType type) {
    return type == ParameterType::Bool || type == ParameterType::Trigger;
}

const char* TypeName(ParameterType type) {
    switch (type) {
    case ParameterType::Float:
        return "Float";
    case ParameterType::Int:
        return "Int";
    case ParameterType::Bool:
        return "Bool";
    case ParameterType::Trigger:
        return "Trigger";
    }
    return "?";
}

// The absolute value keeps the duration positive for backward play, and speed 0 returns the plain
// length instead of dividing by zero. A length of 2 at speed -4 gives 0.5.
float Duration(float length, float speed) {
    return speed != 0 ? length / std::fabs(speed) : length;
}

// parameters() returns a reference, so the empty result needs an object that outlives the call.
const std::vector<AnimatorControllerParameter> kNoParameters;

} // namespace

// The register starts inverted and is inverted again at the end, so an empty name hashes to 0.
// Hashes with the top bit set come out as negative ints.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char character : name) {
        crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(character)) & 0xFFu] ^ (crc >> 8);
    }
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

void Animator::SetRuntimeAnimatorController(Ref<AnimatorController> controller) {
    controller_ = controller;
    if (isActiveAndEnabled()) {
        Rebind();
    } else {
        // Bound when enabled: the tree may still be under construction.
        ResetStateMachine();
        // Clips are not bound here, so the layers have no slots until OnEnable calls Rebind. The
        // state machine has already been reset, so parameters and Play work against the new
        // controller meanwhile, though that Rebind puts the parameters back to their defaults.
        bindings_.Reset(gameObject());
    }
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    const AnimatorController* controller = controller_.get();
    return controller != nullptr ? controller->parameters : kNoParameters;
}

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

// --- parameters -------------------------------------------------------------------------------------------

Animator::ParameterValue* Animator::Writable(int id, std::string_view name, ParameterType type) {
    const AnimatorController* controller = controller_.get();
    const int index = controller != nullptr ? controller->FindParameter(id) : -1;
    const std::string shown = name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
    // values_ is a snapshot laid out like controller->parameters, so an index found in the
    // controller is also checked against the snapshot's size.
    if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) {
        Log::Warning("Animator on '" + this->name() + "': parameter " + shown + " does not exist");
        return nullptr;
    }
    const ParameterType actual = controller->parameters[static_cast<std::size_t>(index)].type;
    if (actual != type && !(IsSwitch(actual) && IsSwitch(type))) {
        Log::Warning("Animator on '" + this->name() + "': parameter " + shown + " is of type " +
                     TypeName(actual) + ", not " + TypeName(type));
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(index)];
}

// Unlike Writable, this neither logs nor compares types. A slot carries a float, an int and a bool
// side by side, so GetFloat on an Int parameter returns the slot's float field, not the converted
// integer.
const Animator::ParameterValue* Animator::Readable(int id) const {
    const AnimatorController* controller = controller_.get();
    const int index = controller != nullptr ? controller->FindParameter(id) : -1;
    return index >= 0 && static_cast<std::size_t>(index) < values_.size()
               ? &values_[static_cast<std::size_t>(index)]
               : nullptr;
}

void Animator::SetSwitch(int id, std::string_view name, bool value, bool trigger) {
    // The trigger flag only selects the type named in a mismatch warning; the stored bool is the
    // same either way.
    if (ParameterValue* slot = Writable(id, name, trigger ? ParameterType::Trigger : ParameterType::Bool)) {
        slot->boolValue = value;
    }
}

void Animator::SetInteger(const std::string& name, int value) {
    if (ParameterValue* slot = Writable(StringToHash(name), name, ParameterType::Int)) {
        slot->intValue = value;
    }
}

void Animator::SetInteger(int id, int value) {
    if (ParameterValue* slot = Writable(id, {}, ParameterType::Int)) {
        slot->intValue = value;
    }
}

void Animator::SetFloat(const std::string& name, float value) {
    if (ParameterValue* slot = Writable(StringToHash(name), name, ParameterType::Float)) {
        slot->floatValue = value;
    }
}

void Animator::SetFloat(int id, float value) {
    if (ParameterValue* slot = Writable(id, {}, ParameterType::Float)) {
        slot->floatValue = value;
    }
}

bool Animator::GetBool(int id) const {
    const ParameterValue* slot = Readable(id);
    return slot != nullptr && slot->boolValue;
}

int Animator::GetInteger(int id) const {
    const ParameterValue* slot = Readable(id);
    return slot != nullptr ? slot->intValue : 0;
}

float Animator::GetFloat(int id) const {
    const ParameterValue* slot = Readable(id);
    return slot != nullptr ? slot->floatValue : 0.0f;
}

// --- states
// -------------------------------------------------------------------------------------------------

const AnimatorState* Animator::StateOf(int layer, int state) const {
    // Callers may pass the -1 of an empty layer and get null back. The pointer refers into the
    // controller's own state list, so it must not be kept across a change of controller.
    const AnimatorController* controller = controller_.get();
    if (controller == nullptr || layer < 0 || static_cast<std::size_t>(layer) >= controller->layers.size()) {
        return nullptr;
    }
    const std::vector<AnimatorState>& states = controller->layers[static_cast<std::size_t>(layer)].states;
    return state >= 0 && static_cast<std::size_t>(state) < states.size()
               ? &states[static_cast<std::size_t>(state)]
               : nullptr;
}

float Animator::LengthOf(int layer, int state) const {
    const AnimatorState* found = StateOf(layer, state);
    const AnimationClip* clip = found != nullptr ? found->clip.get() : nullptr;
    // The result is always positive, which lets InfoOf and StepLayer divide by it without a check.
    return clip != nullptr && clip->length > 0 ? clip->length : 1.0f;
}

float Animator::DurationOf(int layer, int state) const {
    const AnimatorState* found = StateOf(layer, state);
    return Duration(LengthOf(layer, state), found != nullptr ? found->speed : 1.0f);
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& playback) const {
    const AnimatorState* state = StateOf(layer, playback.state);
    if (state == nullptr) {
        return {};
    }
    const AnimationClip* clip = state->clip.get();
    const float length = LengthOf(layer, playback.state);
    // The reported length includes both speeds, while normalizedTime divides by the clip's own
    // length because playback.time already has the speeds applied. A 2 s clip at state speed 2 and
    // animator speed 1 reports length 1, and after 1 s its time is 2 and its normalizedTime 1. The
    // value keeps growing past 1 with further passes.
    return AnimatorStateInfo{.shortNameHash = state->shortNameHash,
                             .fullPathHash = state->fullPathHash,
                             .tagHash = state->tagHash,
                             .length = Duration(length, state->speed * speed),
                             .normalizedTime = playback.time / length,
                             .speed = state->speed,
                             .loop = clip != nullptr && clip->loop};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].inTransition;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        return {};
    }
    return InfoOf(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) {
        return {};
    }
    return InfoOf(layer, layers_[static_cast<std::size_t>(layer)].next);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) {
        return {};
    }
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    // Begin enters a transition only when the duration is not zero or negative, so this division
    // has a usable divisor.
    return {playback.transitionDuration, playback.transitionTime / playback.transitionDuration,
            playback.fromAnyState};
}

bool Animator::HasState(int layer, int stateId) const {
    const AnimatorController* controller = controller_.get();
    return controller != nullptr && controller->FindState(layer, stateId) >= 0;
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    // The request is remembered and also carried out below if the layers already exist, so queries
    // see it at once. A later Play before the enable replaces it, so just the last one is
    // replayed.
    if (!enabledAndBound_) {
        playBeforeEnable_ = PendingPlay{stateNameHash, layer, normalizedTime};
    }
    const AnimatorController* controller = controller_.get();
    int layerIndex = layer;
    int state = -1;
    if (controller != nullptr && layer < 0) {
        for (layerIndex = 0; layerIndex < layerCount() && state < 0; ++layerIndex) {
            state = controller->FindState(layerIndex, stateNameHash);
        }
        // The loop increments once more after a hit: a state found in layer 1 leaves layerIndex at
        // 2, and this brings it back to 1. Without a hit the index goes unused, because the state
        // < 0 check returns first.
        --layerIndex;
    } else if (controller != nullptr && layer < layerCount()) {
        state = controller->FindState(layer, stateNameHash);
    }
    if (state < 0) {
        Log::Warning("Animator on '" + name() + "': Play: no state #" + std::to_string(stateNameHash) +
                     (layer < 0 ? std::string() : " in layer " + std::to_string(layer)));
        return;
    }
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layerIndex)];
    if (normalizedTime == kKeepTime) {
        // A state that is being faded out does not count as going on: asking for it during its
        // transition cancels the fade and restarts it from 0.
        if (playback.current.state == state && !playback.inTransition) {
            return;
        }
        // kKeepTime is negative infinity and has to be replaced before it is multiplied by the
        // length below.
        normalizedTime = 0;
    }
    playback.inTransition = false;
    playback.next = {};
    // Playback counts seconds, so a normalizedTime of 0.5 in a 2 s clip starts at 1. The final
    // true marks it fresh, making events at exactly that time due on the next advance.
    playback.current = {state, normalizedTime * LengthOf(layerIndex, state), true};
}

// --- binding
// ------------------------------------------------------------------------------------------------

void Animator::ResetStateMachine() {
    values_.clear();
    layers_.clear();
    const AnimatorController* controller = controller_.get();
    if (controller == nullptr) {
        return;
    }
    for (const AnimatorControllerParameter& parameter : controller->parameters) {
        // A trigger starts cleared even if its defaultBool is set; that default applies to Bool
        // parameters alone.
        values_.push_back({parameter.defaultFloat, parameter.defaultInt,
                           parameter.type == ParameterType::Bool && parameter.defaultBool});
    }
    layers_.resize(controller->layers.size());
    for (std::size_t index = 0; index < layers_.size(); ++index) {
        const AnimatorControllerLayer& layer = controller->layers[index];
        // A layer without states gets -1, which StepLayer and EvaluatePose skip.
        layers_[index].current = {layer.states.empty() ? -1 : layer.defaultStateIndex, 0, true};
    }
}

void Animator::Rebind() {
    // This has to come first: it recreates the layers with empty slot lists, which the loop below
    // fills.
    ResetStateMachine();
    bindings_.Reset(gameObject());
    if (const AnimatorController* controller = controller_.get()) {
        for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
            for (const AnimatorState& state : controller->layers[layer].states) {
                const AnimationClip* clip = state.clip.get();
                // A state without a clip still gets an empty entry, so slots stays indexed by
                // state number.
                layers_[layer].slots.push_back(clip != nullptr ? bindings_.Bind(*clip) : std::vector<int>());
            }
        }
    }
    // The count is read after the last Bind, since the buffers need room for the slots of the
    // bound clips in all layers.
    const std::size_t slots = bindings_.slotCount();
    for (std::vector<float>* buffer : {&pose_, &sampleA_, &sampleB_}) {
        buffer->assign(slots, 0.0f);
    }
    for (std::vector<std::uint8_t>* buffer : {&posed_, &sampledA_, &sampledB_}) {
        buffer->assign(slots, 0);
    }
}

void Animator::OnEnable() {
    Rebind();
    // Must be set before the replay, or Play would store the request again and repeat it at the
    // next enable. The exchange empties the pending request for the same reason.
    enabledAndBound_ = true;
    if (const std::optional<PendingPlay> pending = std::exchange(playBeforeEnable_, std::nullopt)) {
        Play(pending->stateNameHash, pending->layer, pending->normalizedTime);
    }
}

void Animator::OnDisable() {
    // Layers and values are left as they are, so state queries keep answering while disabled, but
    // a Play from here on is also saved for the next enable.
    enabledAndBound_ = false;
}

void Animator::LateUpdate() {
    Tick(Time::deltaTime());
}

// --- playing
// ------------------------------------------------------------------------------------------------

void Animator::Tick(float deltaTime) {
    const AnimatorController* controller = controller_.get();
    // The steps below index controller->layers with positions from layers_, so a controller whose
    // layer count no longer matches is not ticked until a rebind.
    if (controller == nullptr || layers_.size() != controller->layers.size()) {
        return;
    }
    dueEvents_.clear();
    for (int layer = 0; layer < layerCount(); ++layer) {
        StepLayer(layer, deltaTime * speed);
    }
    // The pose is evaluated after every layer has stepped and applied before events fire, so event
    // receivers run with this frame's pose already written.
    EvaluatePose();
    bindings_.Apply(pose_.data(), posed_.data());
    FireEvents();
}

void Animator::StepLayer(int layer, float deltaTime) {
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    // Advance dereferences the state without a check, so a layer with no state has to stop here.
    if (playback.current.state < 0) {
        return;
    }
    // A running transition cannot be interrupted by another: both sides advance and no conditions
    // are tested, not even on the tick that completes it. With a duration of 0.25 and steps of
    // 0.1, the third step reaches 0.3 and ends it. The next state keeps the time it gathered
    // during the fade when it becomes current.
    if (playback.inTransition) {
        Advance(layer, playback.current, deltaTime);
        Advance(layer, playback.next, deltaTime);
        playback.transitionTime += deltaTime;
        if (playback.transitionTime >= playback.transitionDuration) {
            playback.current = playback.next;
            playback.next = {};
            playback.inTransition = false;
        }
        return;
    }
    const float length = LengthOf(layer, playback.current.state);
    // The normalized times before and after the advance bracket this frame, and Holds uses the
    // pair to see whether an exit time was crossed.
    const float before = playback.current.time / length;
    Advance(layer, playback.current, deltaTime);
    const float after = playback.current.time / length;
    const AnimatorControllerLayer& definition = controller_->layers[static_cast<std::size_t>(layer)];
    // Any-state transitions are tried before the state's own, and within each list the first one
    // that holds wins, so list order is priority.
    for (const AnimatorStateTransition& transition : definition.anyStateTransitions) {
        const bool toSelf = transition.destinationIndex == playback.current.state;
        if ((!toSelf || transition.canTransitionToSelf) && Holds(transition, before, after)) {
            Begin(layer, transition, true);
            return;
        }
    }
    for (const AnimatorStateTransition& transition : StateOf(layer, playback.current.state)->transitions) {
        if (Holds(transition, before, after)) {
            Begin(layer, transition, false);
            return;
        }
    }
}

void Animator::Advance(int layer, Playback& playback, float deltaTime) {
    const AnimatorState* state = StateOf(layer, playback.state);
    const float from = playback.time;
    // Time is not wrapped at the clip's end, so exit times and events can be found by comparing
    // the two ends of the step.
    playback.time += deltaTime * state->speed;
    if (const AnimationClip* clip = state->clip.get()) {
        clip->CollectEvents(from, playback.time, playback.fresh, dueEvents_);
    }
    // Cleared even without a clip, so the start time counts as due for one advance at most.
    playback.fresh = false;
}

bool Animator::Holds(const AnimatorStateTransition& transition, float before, float after) const {
    if (transition.hasExitTime) {
        // With exit 0.75, a step from 1.7 to 1.8 compares floor(1.05) = 1 with floor(0.95) = 0 and
        // counts as reached; the next step to 1.9 compares 1 with 1 and does not. Playing
        // backwards never reaches an exit time below 1, as the floor cannot rise.
        const float exit = transition.exitTime;
        // Below 1 the exit time recurs in every pass; from 1 on it is one moment, then stays reached.
        const bool reached = exit < 1 ? std::floor(after - exit) > std::floor(before - exit) : after >= exit;
        // Conditions are looked at only once the exit time is reached, so below 1 they have to
        // hold on the very frame of the crossing or wait for the next pass.
        if (!reached) {
            return false;
        }
    }
    const std::vector<AnimatorControllerParameter>& definitions = controller_->parameters;
    // Conditions are combined with AND, and an empty list passes. Each parameterIndex must be
    // valid for both the definitions and values_, which are indexed alike.
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameterIndex);
        const ParameterValue& value = values_[index];
        // Int parameters are compared as floats, so Equals is exact only for integers a float can
        // represent, which covers magnitudes up to 16777216.
        const float number = definitions[index].type == ParameterType::Int
                                 ? static_cast<float>(value.intValue)
                                 : value.floatValue;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = value.boolValue;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !value.boolValue;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = number == condition.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = number != condition.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::Begin(int layer, const AnimatorStateTransition& transition, bool fromAnyState) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameterIndex);
        // Only triggers named by the transition taken are consumed; bools and other triggers stay
        // set. Layers step in order and share values_, so a trigger taken by layer 0 is already
        // clear when layer 1 tests it in the same tick.
        if (controller_->parameters[index].type == ParameterType::Trigger) {
            values_[index].boolValue = false;
        }
    }
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    // A duration that is not fixed is a fraction of one pass of the state being left: 0.25 of a 2
    // s clip at state speed 2 is 0.25 * 1 = 0.25 s. The animator's speed is left out because
    // transitionTime already advances by scaled time.
    const float duration = transition.hasFixedDuration
                               ? transition.duration
                               : transition.duration * DurationOf(layer, playback.current.state);
    const int destination = transition.destinationIndex;
    const Playback next{destination, transition.offset * LengthOf(layer, destination), true};
    // Without a duration the switch is immediate, so this tick's pose already shows the
    // destination at its offset. Otherwise the pose stays that of the old state, with progress 0,
    // until the next tick.
    if (duration <= 0) {
        playback.current = next;
        return;
    }
    playback.next = next;
    playback.inTransition = true;
    playback.fromAnyState = fromAnyState;
    playback.transitionTime = 0;
    playback.transitionDuration = duration;
}

void Animator::EvaluatePose() {
    const std::vector<float>& defaults = bindings_.defaults();
    // Starting from the defaults each tick, with the animated slots flagged for writing, returns a
    // property to its default once no playing state drives it.
    std::copy(defaults.begin(), defaults.end(), pose_.begin());
    std::copy(bindings_.animated().begin(), bindings_.animated().end(), posed_.begin());
    for (int layer = 0; layer < layerCount(); ++layer) {
        const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
        if (playback.current.state < 0) {
            continue;
        }
        // Just the flags are cleared. Old numbers remain in sampleA_ and are read only where the
        // flag is set again.
        std::fill(sampledA_.begin(), sampledA_.end(), 0);
        SampleLayer(layer, playback.current, sampleA_, sampledA_);
        const bool blending = playback.inTransition;
        float progress = 0;
        if (blending) {
            std::fill(sampledB_.begin(), sampledB_.end(), 0);
            SampleLayer(layer, playback.next, sampleB_, sampledB_);
            // StepLayer ends a transition once it reaches its duration, so the clamp matters at
            // the low end: a negative speed can take transitionTime below 0.
            progress = Mathf::Clamp01(playback.transitionTime / playback.transitionDuration);
        }
        // The base layer applies in full whatever weight the controller gives it.
        const float weight = layer == 0 ? 1.0f : controller_->layers[static_cast<std::size_t>(layer)].weight;
        for (std::size_t slot = 0; slot < pose_.size(); ++slot) {
            const bool fromCurrent = sampledA_[slot] != 0;
            const bool fromNext = blending && sampledB_[slot] != 0;
            // Leaving the slot alone lets the result of the lower layers show through.
            if (!fromCurrent && !fromNext) {
                continue;
            }
            // A side that does not animate the slot contributes its default. With default 0,
            // current 10, no next value and progress 0.25, the value is 7.5; at weight 0.5 over a
            // lower layer's 2, the pose becomes 4.75.
            float value = fromCurrent ? sampleA_[slot] : defaults[slot];
            if (blending) {
                value = Mathf::LerpUnclamped(value, fromNext ? sampleB_[slot] : defaults[slot], progress);
            }
            pose_[slot] = Mathf::LerpUnclamped(pose_[slot], value, weight);
        }
    }
}

void Animator::SampleLayer(int layer, const Playback& playback, std::vector<float>& values,
                           std::vector<std::uint8_t>& written) const {
    const AnimatorState* state = StateOf(layer, playback.state);
    const AnimationClip* clip = state != nullptr ? state->clip.get() : nullptr;
    const std::vector<std::vector<int>>& slots = layers_[static_cast<std::size_t>(layer)].slots;
    // slots is empty between a reset of the state machine and the next Rebind; nothing is written
    // then and the flags stay 0.
    if (clip == nullptr || static_cast<std::size_t>(playback.state) >= slots.size()) {
        return;
    }
    AnimationBindings::Sample(*clip, slots[static_cast<std::size_t>(playback.state)],
                              clip->SampleTime(playback.time), values.data(), written.data());
}

void Animator::FireEvents() {
    SendAnimationEvents(*gameObject(), dueEvents_);
    // The list holds pointers to clip events, so it is emptied right after use and none are kept
    // until the next tick.
    dueEvents_.clear();
}

void RegisterAnimator() {
    Reflect<Animator>("Animator")
        .Base<Component>()
        .Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
                  &Animator::SetRuntimeAnimatorController)
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger))
        .Method("ResetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::ResetTrigger))
        .Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play))
        .Method("Rebind", &Animator::Rebind);
}

} // namespace Engine
