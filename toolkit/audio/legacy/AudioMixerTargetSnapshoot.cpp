/*
 * Finds a snapshot by name on the component's mixer and blends to it over `timeAudioTransition`
 * seconds. Awake starts the blend, and PlaySnapshoot is also registered by name with reflection.
 */
#include "toolkit/audio/legacy/AudioMixerTargetSnapshoot.hpp"

#include "engine/audio/AudioMixerSnapshot.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

#include <array>

namespace Brambleton::Tools::Audio {
namespace {
using Self = AudioMixerTargetSnapshoot;
} // namespace

void AudioMixerTargetSnapshoot::PlaySnapshoot() {
    Engine::AudioMixer* target = mixer.get();
    // A missing mixer yields a null snapshot too, so the one check below covers both failures and
    // the message looks at `target` to tell them apart.
    Engine::AudioMixerSnapshot* snapshot = target != nullptr ? target->FindSnapshot(snapshootName) : nullptr;
    if (snapshot == nullptr) {
        Engine::Log::Error("AudioMixerTargetSnapshoot on '" + gameObject()->name() + "': no " +
                           (target == nullptr ? std::string("mixer") : "snapshot '" + snapshootName + "'"));
        return;
    }
    // The two arrays are parallel: the first weight belongs to the first snapshot.
    const std::array<Engine::AudioMixerSnapshot*, 1> targets{snapshot};
    const std::array<float, 1> weights{1.0f};
    target->TransitionToSnapshots(targets, weights, timeAudioTransition);
}

void RegisterAudioMixerTargetSnapshoot() {
    Engine::Reflect<Self>("AudioMixerTargetSnapshoot")
        .Base<Engine::Component>()
        .Field("mixer", &Self::mixer)
        .Field("timeAudioTransition", &Self::timeAudioTransition)
        .Field("snapshootName", &Self::snapshootName)
        .Method("PlaySnapshoot", &Self::PlaySnapshoot);
}

} // namespace Brambleton::Tools::Audio
