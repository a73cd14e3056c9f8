#pragma once
// Runs an AnimatorController on its object: parameters steer transitions between states, and the clips
// of the playing states (cross-faded during transitions) are written to the object tree every frame.
//
// Timing: the animator advances by the scaled frame time in its LateUpdate, so parameters set in Update
// and in routines take effect in the same frame. A disabled or inactive animator does not advance; when
// it is enabled again it binds anew (the tree's values at that moment become the defaults) and restarts
// from the default states with default parameters. Properties that some state animates but the playing
// ones do not are held at their defaults. A state without a clip lasts 1 s. Events fire moving forward
// only (negative speeds play backwards without events). Triggers stay set until a transition takes them.

#include "engine/animation/AnimationBindings.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/AnimatorStateInfo.hpp"
#include "engine/scene/Component.hpp"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator : public Component {
public:
    // CRC-32 (IEEE 802.3, as zlib computes it) of the name's bytes, as a signed int.
    static int StringToHash(std::string_view name);

    Ref<AnimatorController> runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(Ref<AnimatorController> controller);

    float speed = 1;

    // The controller's parameters (empty without one).
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }
    int layerCount() const;

    // By name or by StringToHash(name). Unknown names and wrong types are logged and ignored; a trigger
    // and a bool may be set either way.
    void SetTrigger(const std::string& name) { SetSwitch(StringToHash(name), name, true, true); }
    void SetTrigger(int id) { SetSwitch(id, {}, true, true); }
    void ResetTrigger(const std::string& name) { SetSwitch(StringToHash(name), name, false, true); }
    void ResetTrigger(int id) { SetSwitch(id, {}, false, true); }
    void SetBool(const std::string& name, bool value) { SetSwitch(StringToHash(name), name, value, false); }
    void SetBool(int id, bool value) { SetSwitch(id, {}, value, false); }
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    // Unknown parameters read as false / 0.
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Plays the state (short name or "Layer.State") at once, ending any transition; layer -1 takes the
    // first layer that has it. With kKeepTime a state that is already playing goes on, another starts
    // from 0; any other normalizedTime (re)starts it there.
    void Play(const std::string& stateName) { Play(StringToHash(stateName), -1, kKeepTime); }
    void Play(const std::string& stateName, int layer, float normalizedTime = kKeepTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // All zero outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool HasState(int layer, int stateId) const;

    // Binds the clips to the tree anew and restarts the state machine.
    void Rebind();
    // Advances by deltaTime (times speed) and writes the pose; the frame does this in LateUpdate.
    void Tick(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct ParameterValue {
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;
    };
    struct Playback {
        int state = -1;
        float time = 0;     // seconds played, speed applied; not wrapped
        bool fresh = false; // not advanced since it started: events at its start time are due
    };
    struct LayerPlayback {
        Playback current;
        Playback next;
        bool inTransition = false;
        bool fromAnyState = false;
        float transitionTime = 0;
        float transitionDuration = 0;
        std::vector<std::vector<int>> slots; // per state, per curve of its clip
    };

    void ResetStateMachine();
    // The parameter's value slot, or null (logged) when it is missing or of another kind.
    ParameterValue* Writable(int id, std::string_view name, AnimatorControllerParameterType type);
    const ParameterValue* Readable(int id) const;
    void SetSwitch(int id, std::string_view name, bool value, bool trigger);
    const AnimatorState* StateOf(int layer, int state) const;
    // Seconds of one pass of the state's clip at speed 1.
    float LengthOf(int layer, int state) const;
    // Seconds one pass takes at the state's own speed (animator time).
    float DurationOf(int layer, int state) const;
    AnimatorStateInfo InfoOf(int layer, const Playback& playback) const;

    void StepLayer(int layer, float deltaTime);
    void Advance(int layer, Playback& playback, float deltaTime);
    bool Holds(const AnimatorStateTransition& transition, float before, float after) const;
    void Begin(int layer, const AnimatorStateTransition& transition, bool fromAnyState);
    void EvaluatePose();
    void SampleLayer(int layer, const Playback& playback, std::vector<float>& values,
                     std::vector<std::uint8_t>& written) const;
    void FireEvents();

    Ref<AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<LayerPlayback> layers_;
    AnimationBindings bindings_;
    // Reused every frame.
    std::vector<float> pose_, sampleA_, sampleB_;
    std::vector<std::uint8_t> posed_, sampledA_, sampledB_;
    std::vector<const AnimationClipEvent*> dueEvents_;
    // A Play asked for before this animator's enable (from an earlier component's OnEnable, or while
    // inactive) is played again after the enable's rebind, which would otherwise undo it.
    struct PendingPlay {
        int stateNameHash;
        int layer;
        float normalizedTime;
    };
    std::optional<PendingPlay> playBeforeEnable_;
    bool enabledAndBound_ = false;
};

} // namespace Engine
