#pragma once
// A sound entry of an AudioController: which clip on which emitter kind, at what pitch, on which speaker,
// attached to the playing object or not, and whether its emitter goes back to the pool afterwards.

#include "toolkit/audio/AudioPlayer.hpp"
#include "toolkit/audio/DataEnum_AudioClipBank.hpp"
#include "toolkit/audio/DataEnum_AudioSourceBank.hpp"
#include "toolkit/core/guid/GUIDSelect.hpp"
#include "toolkit/core/misc/MinMaxSlider.hpp"
#include "toolkit/interaction/Container.hpp"

namespace Brambleton::Tools {

class AudioContainer : public Container<AudioPlayer> {
public:
    // Its `value` is the speaker id.
    GUIDSelect speaker;
    bool useSpeaker = false;
    DataEnum_AudioClipBank play;
    // May select nothing: the clip bank's default kind is used then.
    DataEnum_AudioSourceBank with;
    bool useRandomPitch = false;
    // Destroy the emitter after use instead of returning it.
    bool detachFromPool = false;
    MinMaxSlider slider{.limitMin = -3, .limitMax = 3, .min = 1, .max = 1};
    // Parent the emitter to the playing object.
    bool attachToObject = false;
    bool loop = false;

    // The fixed pitch when no random pitch is drawn.
    float Pitch() const { return pitch_; }
    void SetPitch(float value) { pitch_ = value; }

    // Plays at the world position of `obj` with the entry's pitch; false when the clip selector is missing
    // or outside its bank, or nothing could be played.
    bool Play(Engine::GameObject* obj, AudioPlayer& player) override;
    bool Play(Engine::GameObject* obj, AudioPlayer& player, float pitch);
    // Gives the player's emitter up: it is destroyed on release instead of returning to the pool.
    void ManageSource(AudioPlayer& audio);
    // The release handler of detached emitters.
    static void AutoDelete(Player<>* audioPlayer);

private:
    float pitch_ = 1;
};

} // namespace Brambleton::Tools
