/*
 * Drives the audio source from the container's life cycle: the hooks pass stop, pause and resume
 * on to the source, and each does nothing once the reference yields none.
 */
#include "toolkit/audio/legacy/SoundContainer.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/runtime/Time.hpp"

namespace Brambleton::Tools {

void SoundContainer::Hold() {
    Engine::AudioSource* source = elements.get();
    const Engine::AudioClip* clip = source != nullptr ? source->clip.get() : nullptr;
    // The pitch is left out on purpose: the emitter stays reserved for the recorded length.
    lifetime = clip != nullptr ? clip->length() : 0;
    if (source != nullptr) {
        source->Play();
    }
    EmitterContainer::Hold();
}

void SoundContainer::Releasing() {
    if (Engine::AudioSource* source = elements.get()) {
        source->Stop();
    }
}

void SoundContainer::Updating() {
    // A looping sound keeps its full length here, so the countdown cannot end it.
    if (!loop) {
        lifetime -= Engine::Time::deltaTime();
    }
}

void SoundContainer::Pausing() {
    if (Engine::AudioSource* source = elements.get()) {
        source->Pause();
    }
}

void SoundContainer::Resuming() {
    if (Engine::AudioSource* source = elements.get()) {
        source->UnPause();
    }
}

} // namespace Brambleton::Tools
