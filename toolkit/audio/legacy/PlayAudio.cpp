/*
 * Turns one sound entry into a call on GlobalSoundEmmiter. Play sends the entry's own clip and
 * speaker and returns a container, while PlayAudioClip sends a given clip without the speaker and
 * returns the audio source; both share the kind, pitch, loop and parent settings.
 */
#include "toolkit/audio/legacy/PlayAudio.hpp"

#include "toolkit/audio/legacy/GlobalSoundEmmiter.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Transform.hpp"

namespace Brambleton::Tools {

SoundContainer* PlayAudio::Play(Engine::Vector3 pos, Engine::GameObject* obj) const {
    // A bank of 3 clips accepts 0 to 2. Without a bank the count is 0, so every index is turned
    // away before the manager is asked, and its missing-clip error is not logged.
    if (play.Index() < 0 || play.Index() >= play.ClipCount()) {
        return nullptr;
    }
    return GlobalSoundEmmiter::PlaySound(&play, &with, pos, DrawPitch(), loop, Parent(obj), speaker);
}

SoundContainer* PlayAudio::Play(Engine::GameObject* obj) const {
    return obj != nullptr ? Play(obj->transform()->position(), obj) : nullptr;
}

Engine::AudioSource* PlayAudio::PlayAudioClip(Engine::AudioClip* clip, Engine::Vector3 pos,
                                              Engine::GameObject* obj) const {
    return GlobalSoundEmmiter::PlaySound(clip, &with, pos, DrawPitch(), {}, loop, {}, Parent(obj));
}

float PlayAudio::DrawPitch() const {
    // Drawn anew for each play, so a looping sound keeps one pitch.
    return useRandomPitch ? slider.Random() : pitch_;
}

Engine::GameObject* PlayAudio::Parent(Engine::GameObject* obj) const {
    return attachToObject ? obj : nullptr;
}

void RegisterPlayAudio() {
    Engine::Reflect<PlayAudio>("PlayAudio")
        .Field("_name", &PlayAudio::_name)
        .Field("speaker", &PlayAudio::speaker)
        .Field("play", &PlayAudio::play)
        .Field("with", &PlayAudio::with)
        .Field("useRandomPitch", &PlayAudio::useRandomPitch)
        .Field("slider", &PlayAudio::slider)
        .Field("attachToObject", &PlayAudio::attachToObject)
        .Field("loop", &PlayAudio::loop)
        .Property("Pitch", &PlayAudio::Pitch, &PlayAudio::SetPitch);
}

} // namespace Brambleton::Tools
