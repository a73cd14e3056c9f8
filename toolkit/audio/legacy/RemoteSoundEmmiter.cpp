/*
 * Forwards reflected calls to the legacy audio manager, either through the stored entry or with a
 * clip passed in. Only PlayAudio3D reads and updates `_lastClipID`.
 */
#include "toolkit/audio/legacy/RemoteSoundEmmiter.hpp"

#include "toolkit/audio/legacy/GlobalSoundEmmiter.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Transform.hpp"

namespace Brambleton::Tools {
namespace {
using Self = RemoteSoundEmmiter;
} // namespace

void RemoteSoundEmmiter::PlayAudioBank() {
    resource.Play(gameObject());
}

void RemoteSoundEmmiter::PlayAudio3D(Engine::AudioClip* clip) {
    if (clip == nullptr) {
        return;
    }
    const auto clipId = static_cast<std::int64_t>(clip->GetInstanceID());
    // With `preventRepeat` on, the calls A, A, B, A play A, B, A: only the directly preceding clip
    // counts.
    if (preventRepeat && clipId == _lastClipID) {
        return;
    }
    GlobalSoundEmmiter::PlaySound(clip, transform()->position(), 1, {}, false, {}, nullptr, {});
    // Recorded with `preventRepeat` off as well, so switching it on later already blocks the
    // latest clip.
    _lastClipID = clipId;
}

void RegisterRemoteSoundEmmiter() {
    Engine::Reflect<Self>("RemoteSoundEmmiter")
        .Base<Engine::Component>()
        .Field("resource", &Self::resource)
        .Field("preventRepeat", &Self::preventRepeat)
        .Method("PlayAudioBank", &Self::PlayAudioBank)
        .Method("PlayAudio3D", &Self::PlayAudio3D);
}

} // namespace Brambleton::Tools
