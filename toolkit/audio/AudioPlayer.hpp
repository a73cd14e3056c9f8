#pragma once
// The player of one pooled sound: it keeps its emitter for the clip's length (at any pitch) and counts
// that down each frame; a looping one lasts until it is aborted.

#include "toolkit/core/player/TimedPlayer.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace Brambleton::Tools {

class AudioPlayer : public TimedPlayer<Engine::Ref<Engine::AudioSource>> {
public:
    // The emitter's name at play time: the pool key it returns to.
    std::string audioId;

    // Takes the clip's length, starts playback and starts ticking.
    void Hold() override;
    void Releasing() override;
    void Pausing() override;
    void Resuming() override;
};

} // namespace Brambleton::Tools
