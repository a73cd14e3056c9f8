#pragma once
// Plays one sound entry, or a clip it is given, at its own position through the legacy audio manager;
// with `preventRepeat` the same clip twice in a row plays once.

#include "toolkit/audio/legacy/PlayAudio.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"

#include <cstdint>

namespace Brambleton::Tools {

class RemoteSoundEmmiter : public Engine::Component {
public:
    PlayAudio resource;
    bool preventRepeat = false;
    // The engine identity of the last clip given to PlayAudio3D; -1 before any.
    std::int64_t _lastClipID = -1;

    void PlayAudioBank();
    void PlayAudio3D(Engine::AudioClip* clip);
};

} // namespace Brambleton::Tools
