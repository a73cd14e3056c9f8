#include "toolkit/fx/FxPlayer.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>

namespace Brambleton::Tools {
namespace {
using FollowMode = FxPlayer::FollowMode;
} // namespace

// The element list holds every system of the instance's hierarchy, so each system is driven on its own
// (children excluded): driving a parent with its children would clear the burst a child has just emitted.

void FxPlayer::Hold() {
    loop = false;
    const Engine::Vector3 spawn = offsetPosition;
    const Engine::GameObject* followed = toFollow.get();
    if (followed != nullptr && Follows(FollowMode::Position)) {
        offsetPosition = spawn - followed->transform()->position();
    }
    for (const Engine::Ref<Engine::ParticleSystem>& held : elements) {
        Engine::ParticleSystem* system = held.get();
        if (system == nullptr) {
            continue;
        }
        system->transform()->SetPosition(spawn);
        if (followed != nullptr && Follows(FollowMode::Rotation)) {
            system->transform()->SetRotation(followed->transform()->rotation());
        }
        loop = loop || system->loop;
        lifetime = std::max(lifetime, system->duration);
        // Stopped first: a new instance already plays from its enable, and playing a system that plays
        // would not restart the burst that clearing removes.
        system->Stop(false, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        system->Play(false);
    }
    TimedPlayer::Hold();
}

void FxPlayer::Releasing() {
    for (const Engine::Ref<Engine::ParticleSystem>& held : elements) {
        Engine::ParticleSystem* system = held.get();
        if (system == nullptr) {
            continue;
        }
        if (pause) {
            system->Clear(false);
        }
        system->Stop(false, Engine::ParticleSystem::StopBehavior::StopEmitting);
    }
}

void FxPlayer::Updating() {
    if (const Engine::GameObject* followed = toFollow.get()) {
        for (const Engine::Ref<Engine::ParticleSystem>& held : elements) {
            if (Engine::ParticleSystem* system = held.get()) {
                Follow(*system, *followed);
            }
        }
    }
    TimedPlayer::Updating();
}

void FxPlayer::Pausing() {
    for (const Engine::Ref<Engine::ParticleSystem>& held : elements) {
        if (Engine::ParticleSystem* system = held.get()) {
            system->Pause(false);
        }
    }
}

// Unlike Hold, this does not stop and clear first, so the particles kept by the pause are not
// thrown away.
void FxPlayer::Resuming() {
    for (const Engine::Ref<Engine::ParticleSystem>& held : elements) {
        if (Engine::ParticleSystem* system = held.get()) {
            system->Play(false);
        }
    }
}

// All (3) contains both bits: 3 & 1 is 1 and 3 & 2 is 2. Rotation (2) does not contain Position,
// as 2 & 1 is 0.
bool FxPlayer::Follows(FollowMode bit) const {
    return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(bit)) != 0;
}

void FxPlayer::Follow(Engine::ParticleSystem& system, const Engine::GameObject& followed) const {
    if (Follows(FollowMode::Position)) {
        system.transform()->SetPosition(followed.transform()->position() + offsetPosition);
    }
    if (Follows(FollowMode::Rotation)) {
        system.transform()->SetRotation(followed.transform()->rotation());
    }
}

void RegisterFxPlayer() {
    Engine::RegisterEnum<FollowMode>({{"None", FollowMode::None},
                                      {"Position", FollowMode::Position},
                                      {"Rotation", FollowMode::Rotation},
                                      {"All", FollowMode::All}});
}

} // namespace Brambleton::Tools
