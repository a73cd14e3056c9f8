#include "toolkit/audio/AudioPlayer.hpp"

#include "engine/audio/AudioClip.hpp"

namespace Brambleton::Tools {

void AudioPlayer::Hold() {
    Engine::AudioSource* source = elements.get();
    const Engine::AudioClip* clip = source != nullptr ? source->clip.get() : nullptr;
    // The pitch is left out on purpose: the emitter stays reserved for the recorded length.
    lifetime = clip != nullptr ? clip->length() : 0;
    if (source != nullptr) {
        source->Play();
    }
    TimedPlayer::Hold();
}

void AudioPlayer::Releasing() {
    if (Engine::AudioSource* source = elements.get()) {
        source->Stop();
    }
}

void AudioPlayer::Pausing() {
    if (Engine::AudioSource* source = elements.get()) {
        source->Pause();
    }
}

void AudioPlayer::Resuming() {
    if (Engine::AudioSource* source = elements.get()) {
        source->UnPause();
    }
}

} // namespace Brambleton::Tools
