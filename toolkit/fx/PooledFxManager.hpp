#pragma once
// The one way particle effects are played: an idle instance of the named template (or a new one) is
// placed, restarted and wrapped in an FxPlayer that returns it to the template's stack when it ends.
// Instances stay children of the manager; the manager owns them all and never destroys one.

#include "toolkit/core/player/PlayerPool.hpp"
#include "toolkit/core/singleton/MonoSingleton.hpp"
#include "toolkit/fx/FxPlayer.hpp"

#include "engine/math/Vector3.hpp"
#include "engine/scene/GameObject.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class PooledFxManager : public MonoSingleton<PooledFxManager> {
public:
    // An instance, as every particle system of its hierarchy (its own first, then depth first).
    using FxInstance = std::vector<Engine::Ref<Engine::ParticleSystem>>;

    // Idle instances by template name; the top of a stack is its back. Released instances are not
    // deactivated: their last particles die out where they are.
    std::unordered_map<std::string, std::vector<FxInstance>> _pool;
    // The release handler given to every player, made once.
    Player<>::PlayerEvent OnReleaseCached;

    // Plays the template at a world position, following `toFollow` as `mode` says; the player is the
    // manager's (valid until it is released), or none when the template is missing.
    static FxPlayer* PlayFX(const Engine::GameObject* particles, Engine::Vector3 position,
                            Engine::GameObject* toFollow = nullptr,
                            FxPlayer::FollowMode mode = FxPlayer::FollowMode::None);
    // The same, driving a player that the caller owns (controllers lend theirs); false when the template
    // is missing.
    static bool PlayFX(FxPlayer& player, const Engine::GameObject* particles, Engine::Vector3 position,
                       Engine::GameObject* toFollow = nullptr,
                       FxPlayer::FollowMode mode = FxPlayer::FollowMode::None);

    // An idle instance of the template, activated, or a new one.
    FxInstance GetFX(const Engine::GameObject& particles);
    // Puts a released player's instance back on its stack.
    void OnRelease(Player<>* item);
    // Keeps the manager across scene loads.
    void Init() override;

private:
    PlayerPool<FxPlayer> players_;
};

} // namespace Brambleton::Tools
