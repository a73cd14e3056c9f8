/*
 * Turns an effect entry into a call on the effect pool, played with the caller's own player.
 */
#include "toolkit/fx/FxContainer.hpp"

#include "toolkit/fx/PooledFxManager.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Transform.hpp"

namespace Brambleton::Tools {

bool FxContainer::Play(Engine::GameObject* obj, FxPlayer& player) {
    const Engine::GameObject* effect = particles.get();
    if (effect == nullptr) {
        return false;
    }
    // Without an object, the offset alone is the world position.
    const Engine::Vector3 origin = obj != nullptr ? obj->transform()->position() : Engine::Vector3{};
    // None withholds the object, so the player has nothing to follow after spawning.
    Engine::GameObject* followed = follow != FxPlayer::FollowMode::None ? obj : nullptr;
    return PooledFxManager::PlayFX(player, effect, origin + offset, followed, follow);
}

void RegisterFxContainer() {
    Engine::Reflect<FxContainer>("FxContainer")
        .Base<Container<>>()
        .Field("particles", &FxContainer::particles)
        .Field("follow", &FxContainer::follow)
        .Field("offset", &FxContainer::offset);
}

} // namespace Brambleton::Tools
