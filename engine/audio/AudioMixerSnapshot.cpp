/*
 * Lets a snapshot start a blend to itself through the mixer that lists it, and registers its data
 * fields and TransitionTo.
 */
#include "engine/audio/AudioMixerSnapshot.hpp"

#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

namespace Engine {

void AudioMixerSnapshot::TransitionTo(float seconds) {
    AudioMixer* mixer = audioMixer();
    if (mixer == nullptr) {
        Log::Warning("The mixer snapshot " + name() + " belongs to no loaded mixer and cannot be reached");
        return;
    }
    // The spans point at these two locals, which works because the mixer reads them only during
    // the call. As the sole target, the snapshot's own volumes are the mean.
    AudioMixerSnapshot* self = this;
    const float weight = 1.0f;
    mixer->TransitionToSnapshots({&self, 1}, {&weight, 1}, seconds);
}

void RegisterAudioMixerSnapshot() {
    Reflect<AudioMixerSnapshot::GroupVolume>("AudioMixerSnapshot.GroupVolume")
        .Field("group", &AudioMixerSnapshot::GroupVolume::group)
        .Field("volume", &AudioMixerSnapshot::GroupVolume::volume);
    Reflect<AudioMixerSnapshot>("AudioMixerSnapshot")
        .Field("volumes", &AudioMixerSnapshot::volumes)
        .Method("TransitionTo", &AudioMixerSnapshot::TransitionTo);
}

} // namespace Engine
