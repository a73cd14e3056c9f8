#pragma once
// The player of one pooled sound: it keeps its emitter for the clip's length (at any pitch) and counts
// that down each frame; a looping one lasts until it is aborted.

#include "toolkit/core/player/Player.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace Brambleton::Tools {

class AudioPlayer : public Player<Engine::Ref<Engine::AudioSource>> {
public:
    // The emitter's name at play time: the pool key it returns to.
    std::string audioId;
    bool loop = false;

    // -1 (endless) when looping.
    float Lifetime() const override { return loop ? -1.f : lifetime; }
    // The clip decides the lifetime; a written one is ignored.
    void SetLifetime(float) override {}
    // Takes the clip's length, starts playback and starts ticking.
    void Hold() override;
    bool ReleaseCondition() override { return lifetime <= 0; }
    void Releasing() override;
    void Updating() override;
    void Pausing() override;
    void Resuming() override;
};

} // namespace Brambleton::Tools
