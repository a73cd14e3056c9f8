#pragma once
// The player of one pooled effect instance: it restarts every particle system of the instance at the
// spawn position, optionally follows an object, and ends after the longest emission duration (never,
// when a system loops, until it is aborted).

#include "toolkit/core/player/TimedPlayer.hpp"

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Brambleton::Tools {

class FxPlayer : public TimedPlayer<std::vector<Engine::Ref<Engine::ParticleSystem>>> {
public:
    // Bit flags: what of the followed object is followed.
    enum class FollowMode : std::int32_t { None = 0, Position = 1, Rotation = 2, All = 3 };

    // The template's name: the pool key the instance returns to.
    std::string fxId;
    Engine::Ref<Engine::GameObject> toFollow;
    FollowMode mode = FollowMode::None;
    // The spawn position; once held with Position following, the spawn position relative to the followed
    // object.
    Engine::Vector3 offsetPosition;

    // Sets `loop` when any of the instance's systems loops.
    void Hold() override;
    // Stops emitting; live particles finish their own life, unless the effect was paused.
    void Releasing() override;
    // Follows, then counts down.
    void Updating() override;
    void Pausing() override;
    void Resuming() override;

private:
    bool Follows(FollowMode bit) const;
    void Follow(Engine::ParticleSystem& system, const Engine::GameObject& followed) const;
};

} // namespace Brambleton::Tools
