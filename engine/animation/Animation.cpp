/*
 * Plays clips by name on one object tree, with one AnimationState per clip. OnEnable binds each
 * clip's curves to slots in a shared value array and may start the default clip. Each LateUpdate
 * then moves the enabled states forward, samples them into that array, applies the marked slots to
 * the objects and finally sends the events that came due. Play and Stop only change the states;
 * the pose changes at the next LateUpdate.
 */
#include "engine/animation/Animation.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"

#include <algorithm>

namespace Engine {

float AnimationState::length() const {
    const AnimationClip* played = clip_.get();
    return played != nullptr ? played->length : 0.0f;
}

// Not wrapped, so a looping clip goes past 1: 3 seconds into a 2 second clip gives 1.5. A missing
// or zero-length clip gives 0 instead of dividing by zero.
float AnimationState::normalizedTime() const {
    const float seconds = length();
    return seconds > 0 ? time / seconds : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalizedTime) {
    time = normalizedTime * length();
}

// Built once and not resized afterwards, so pointers handed out by operator[] stay valid as long
// as the component does.
std::vector<AnimationState>& Animation::States() {
    if (statesMade_) {
        return states_;
    }
    statesMade_ = true;
    std::vector<Ref<AnimationClip>> all = clips;
    // The default clip goes first unless it is already listed: clip A with clips B, C gives A, B,
    // C, while clips B, A keep their order. Empty references get no state, so clip_ is set in each
    // state made here.
    if (clip && std::find(all.begin(), all.end(), clip) == all.end()) {
        all.insert(all.begin(), clip);
    }
    for (const Ref<AnimationClip>& each : all) {
        if (each) {
            AnimationState& state = states_.emplace_back();
            state.name_ = each->name();
            state.clip_ = each;
        }
    }
    return states_;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const AnimationState& state) { return state.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [name](const AnimationState& state) { return state.enabled && state.name_ == name; });
}

AnimationState* Animation::operator[](std::string_view name) {
    for (AnimationState& state : States()) {
        if (state.name_ == name) {
            return &state;
        }
    }
    return nullptr;
}

int Animation::GetClipCount() {
    return static_cast<int>(States().size());
}

bool Animation::Play(const std::string& name) {
    AnimationState* played = (*this)[name];
    if (played == nullptr) {
        Log::Warning("Animation on '" + this->name() + "': no clip '" + name + "' to play");
        return false;
    }
    for (AnimationState& state : states_) {
        if (&state != played) {
            state.enabled = false;
            state.time = 0;
        }
    }
    // Only a clip that was stopped is marked fresh, which lets an event exactly at its starting
    // time fire once. The time is left alone, so a position set beforehand is where playback
    // begins.
    if (!played->enabled) {
        played->enabled = true;
        played->fresh_ = true;
    }
    return true;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation on '" + name() + "': no default clip to play");
        return false;
    }
    return Play(clip->name());
}

void Animation::Stop() {
    for (AnimationState& state : States()) {
        state.enabled = false;
        state.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = (*this)[name]) {
        state->enabled = false;
        state->time = 0;
    }
}

void Animation::OnEnable() {
    bindings_.Reset(gameObject());
    for (AnimationState& state : States()) {
        state.slots_ = bindings_.Bind(*state.clip_);
    }
    // Sized after the loop, because each Bind can add slots.
    values_.assign(bindings_.slotCount(), 0.0f);
    written_.assign(bindings_.slotCount(), 0);
    if (playAutomatically && clip) {
        Play();
    }
}

// Clearing the marks keeps slots of stopped clips from being written again. Events go out last:
// their methods see this frame's pose, and may call Play or Stop without disturbing the loop over
// the states.
void Animation::LateUpdate() {
    std::fill(written_.begin(), written_.end(), 0);
    dueEvents_.clear();
    for (AnimationState& state : states_) {
        if (state.enabled && state.clip_) {
            Advance(state, Time::deltaTime());
        }
    }
    bindings_.Apply(values_.data(), written_.data());
    SendAnimationEvents(*gameObject(), dueEvents_);
}

void Animation::Advance(AnimationState& state, float deltaTime) {
    const AnimationClip& played = *state.clip_;
    const float from = state.time;
    state.time += deltaTime * state.speed;
    played.CollectEvents(from, state.time, state.fresh_, dueEvents_);
    state.fresh_ = false;
    AnimationBindings::Sample(played, state.slots_, played.SampleTime(state.time), values_.data(),
                              written_.data());
    // Checked after sampling, so the end pose is written before the rewind. With length 1, going
    // from 0.95 to 1.05 collects events in that interval, samples at 1, then disables the state
    // and sets its time to 0.
    if (!played.loop && state.time >= played.length) {
        state.enabled = false;
        state.time = 0;
    }
}

void RegisterAnimation() {
    // The casts pick the overloads without arguments; the bare names would be ambiguous.
    Reflect<Animation>("Animation")
        .Base<Component>()
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play))
        .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

} // namespace Engine
