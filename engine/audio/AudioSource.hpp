#pragma once
// A sound emitter on a scene object: plays its clip (with pitch, volume and looping) and one-shot clips on
// the audio system's voices. Sounds are not placed in space; every source is heard the same wherever it is.

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1.0f; // 0 to 1
    // Playback speed and so frequency: 2 plays an octave higher in half the time. Reverse play (below 0) is
    // not supported; pitches under 0.01 play at 0.01.
    float pitch = 1.0f;
    bool loop = false;
    // Starts the clip each time the source becomes enabled and active.
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0.0f; // read from data, unused: sounds are not spatialised
    Ref<AudioMixerGroup> outputAudioMixerGroup;

    // Plays `clip` from its start, replacing what the clip was playing; one-shots go on.
    void Play();
    // Holds the clip and the one-shots where they are, until UnPause.
    void Pause();
    void UnPause();
    // Ends the clip and every one-shot.
    void Stop();
    // Plays another clip over whatever plays, at this source's pitch and volume times `volumeScale`.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

    // True while the clip or a one-shot plays (not while paused).
    bool isPlaying() const;
    // Seconds into the clip (not into one-shots), also while paused; 0 once it has ended or stopped.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const;

    AudioSystem::VoiceHandle voice_;
};

} // namespace Engine
