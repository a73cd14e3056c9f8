#pragma once
// The older clip player: plays one of its clips by name directly on its object tree, without a state
// machine. It advances in LateUpdate by the scaled frame time; a clip that does not loop stops at its
// end, holding its last pose. Only animated properties are written.
//
// {"type": "Animation", "clip": {"asset": "Animations/Sway.json"}, "clips": [...], "playAutomatically": true}

#include "engine/animation/AnimationBindings.hpp"
#include "engine/scene/Component.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One clip of an Animation: where playback is and how fast it goes.
class AnimationState {
public:
    const std::string& name() const { return name_; }
    AnimationClip* clip() const { return clip_.get(); }
    // Seconds of one pass of the clip.
    float length() const;
    float normalizedTime() const;
    void SetNormalizedTime(float normalizedTime);

    float time = 0; // seconds played, not wrapped
    float speed = 1;
    bool enabled = false; // playing

private:
    friend class Animation;

    std::string name_;
    Ref<AnimationClip> clip_;
    std::vector<int> slots_;
    bool fresh_ = false;
};

class Animation : public Component {
public:
    Ref<AnimationClip> clip; // the default clip
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Plays the clip of that name (its asset's file name) and stops the others; a clip already playing goes
    // on where it is. False, logged, when there is no such clip.
    bool Play(const std::string& name);
    bool Play();
    // Stopping rewinds to the start; the pose stays.
    void Stop();
    void Stop(std::string_view name);
    // The state of the named clip, or null.
    AnimationState* operator[](std::string_view name);
    int GetClipCount();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // The states follow `clip` and `clips`, made when first needed.
    std::vector<AnimationState>& States();
    void Advance(AnimationState& state, float deltaTime);

    std::vector<AnimationState> states_;
    bool statesMade_ = false;
    AnimationBindings bindings_;
    std::vector<float> values_;
    std::vector<std::uint8_t> written_;
    std::vector<const AnimationClipEvent*> dueEvents_;
};

} // namespace Engine
