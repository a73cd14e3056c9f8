/*
 * Blends mixer group volumes from where they stand to a weighted mean of snapshots.
 * TransitionToSnapshots gathers one Blend per group, and StepTransition then writes the
 * interpolated volumes straight into the groups as real time passes. A transition that takes time
 * is handed to the audio system to be stepped further.
 */
#include "engine/audio/AudioMixer.hpp"

#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioMixerSnapshot.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

#include <algorithm>

namespace Engine {

// Sets the back reference that AudioMixerSnapshot::TransitionTo needs; empty entries are skipped.
void AudioMixer::OnLoaded() {
    for (const Ref<AudioMixerSnapshot>& snapshot : snapshots) {
        if (snapshot) {
            snapshot->mixer_ = this;
        }
    }
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const Ref<AudioMixerSnapshot>& snapshot : snapshots) {
        if (snapshot && snapshot->name() == name) {
            return snapshot.get();
        }
    }
    return nullptr;
}

void AudioMixer::TransitionToSnapshots(std::span<AudioMixerSnapshot* const> targets,
                                       std::span<const float> weights, float seconds) {
    if (targets.size() != weights.size()) {
        Log::Error("Mixer " + name() + ": " + std::to_string(targets.size()) + " snapshots were given " +
                   std::to_string(weights.size()) + " weights");
        return;
    }
    blends_.clear();
    for (std::size_t index = 0; index < targets.size(); ++index) {
        if (targets[index] == nullptr || weights[index] <= 0.0f) {
            continue;
        }
        for (const AudioMixerSnapshot::GroupVolume& setting : targets[index]->volumes) {
            AudioMixerGroup* group = setting.group.get();
            if (group == nullptr) {
                continue;
            }
            auto blend = std::find_if(blends_.begin(), blends_.end(),
                                      [group](const Blend& held) { return held.group.get() == group; });
            // The first target to name a group opens its blend at the group's present volume, so
            // replacing a transition halfway causes no jump.
            if (blend == blends_.end()) {
                blend = blends_.insert(blends_.end(), Blend{group, group->volume, 0.0f, 0.0f});
            }
            blend->to += weights[index] * setting.volume;
            blend->weight += weights[index];
        }
    }
    // Weights 1 and 3 on 0 dB and -20 dB sum to -60 over 4, giving -15 dB. Weights of 0 or less
    // were skipped above, so the divisor is not 0.
    for (Blend& blend : blends_) {
        blend.to /= blend.weight;
    }
    elapsed_ = 0.0f;
    duration_ = std::max(seconds, 0.0f);
    // A step of no time applies a zero-length transition in full and returns false, so it is not
    // queued.
    if (StepTransition(0.0f)) {
        AudioSystem::BeginTransition(*this);
    }
}

// Interpolates in decibels: from 0 to -20 over 2 seconds, 0.5 seconds in, gives -5. Groups that no
// longer exist are passed over.
bool AudioMixer::StepTransition(float realSeconds) {
    elapsed_ += realSeconds;
    const float done = duration_ > 0.0f ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
    for (const Blend& blend : blends_) {
        if (AudioMixerGroup* group = blend.group.get()) {
            group->volume = blend.from + (blend.to - blend.from) * done;
        }
    }
    return done < 1.0f;
}

void RegisterAudioMixer() {
    Reflect<AudioMixer>("AudioMixer").Field("snapshots", &AudioMixer::snapshots);
}

} // namespace Engine
