/*
 * Converts a mixer group's decibels into an amplitude factor and registers its fields for data.
 */
#include "engine/audio/AudioMixerGroup.hpp"

#include "engine/data/Reflect.hpp"

#include <cmath>

namespace Engine {
namespace {

constexpr float kSilence = -80.0f;

} // namespace

// -20 dB gives 10 to the power -1, so 0.1.
float AudioMixerGroup::gain() const {
    return mute || volume <= kSilence ? 0.0f : std::pow(10.0f, volume / 20.0f);
}

void RegisterAudioMixerGroup() {
    Reflect<AudioMixerGroup>("AudioMixerGroup")
        .Field("volume", &AudioMixerGroup::volume)
        .Field("mute", &AudioMixerGroup::mute);
}

} // namespace Engine
