#pragma once
// One sound of the older audio manager: it keeps its emitter for the clip's length (at any pitch) and
// counts that down each frame; a looping one lasts until it is aborted. While paused it does nothing at
// all, so an abort waits for the resume.

#include "toolkit/interaction/EmitterContainer.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"

namespace Brambleton::Tools {

class SoundContainer : public EmitterContainer<Engine::Ref<Engine::AudioSource>> {
public:
    bool loop = false;
    // Seconds left.
    float lifetime = 0;

    // Takes the clip's length, starts playback and starts ticking.
    void Hold() override;

protected:
    bool ReleaseCondition() override { return lifetime <= 0; }
    void Releasing() override;
    void Updating() override;
    void Pausing() override;
    void Resuming() override;
};

} // namespace Brambleton::Tools
