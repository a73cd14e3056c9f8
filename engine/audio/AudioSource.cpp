/*
 * Forwards a scene object's sound controls to voices of the audio system. The source keeps a
 * handle to its main clip's voice alone; one-shots are reached through calls that cover every
 * voice of this owner. Enabling may start the clip, and disabling ends all its sounds.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) {
        return true;
    }
    Log::Warning("Cannot play a disabled audio source (" + gameObject()->name() + ")");
    return false;
}

void AudioSource::Play() {
    AudioClip* played = clip.get();
    // The clip is tested first, so a source without one returns without the warning from CanPlay.
    if (played == nullptr || !CanPlay()) {
        return;
    }
    // The old voice is stopped before its handle is overwritten; afterwards nothing here could
    // single it out.
    AudioSystem::StopVoice(voice_);
    voice_ = AudioSystem::StartVoice(*this, *played, false, 1.0f);
}

void AudioSource::Pause() {
    AudioSystem::SetPausedAllOf(*this, true);
}

void AudioSource::UnPause() {
    AudioSystem::SetPausedAllOf(*this, false);
}

void AudioSource::Stop() {
    AudioSystem::StopAllOf(*this);
    voice_ = {};
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (oneShot == nullptr) {
        Log::Warning("PlayOneShot on " + gameObject()->name() + " was given no clip");
        return;
    }
    if (CanPlay()) {
        // The returned handle is dropped, so time() and the next Play leave this voice alone,
        // while Pause and Stop still find it by owner.
        AudioSystem::StartVoice(*this, *oneShot, true, volumeScale);
    }
}

bool AudioSource::isPlaying() const {
    return AudioSystem::AnyPlayingOf(*this);
}

float AudioSource::time() const {
    return AudioSystem::PositionOf(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

// Playback is stopped, not paused: enabling the source again starts from the beginning, and only
// with playOnAwake.
void AudioSource::OnDisable() {
    Stop();
}

void RegisterAudioSource() {
    Reflect<AudioSource>("AudioSource")
        .Base<Component>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}

} // namespace Engine
