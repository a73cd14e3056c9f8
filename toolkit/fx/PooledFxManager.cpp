/*
 * Plays effects from stacks of idle instances keyed by template name. PlayFX takes an instance
 * through GetFX, loads it into a player with its release handler and starts it with Hold; on
 * release, OnRelease moves the instance back to the stack named by the player's `fxId`. Init must
 * run first, since it makes the handler.
 */
#include "toolkit/fx/PooledFxManager.hpp"

#include "engine/data/Instantiate.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Brambleton::Tools {

FxPlayer* PooledFxManager::PlayFX(const Engine::GameObject* particles, Engine::Vector3 position,
                                  Engine::GameObject* toFollow, FxPlayer::FollowMode mode) {
    PooledFxManager* manager = Instance();
    if (manager == nullptr || particles == nullptr) {
        return nullptr;
    }
    FxPlayer& player = manager->players_.Take();
    PlayFX(player, particles, position, toFollow, mode);
    // Added after the inner PlayFX, which clears `onRelease` and would drop it.
    player.onRelease.push_back(manager->players_.Returner());
    return &player;
}

bool PooledFxManager::PlayFX(FxPlayer& player, const Engine::GameObject* particles, Engine::Vector3 position,
                             Engine::GameObject* toFollow, FxPlayer::FollowMode mode) {
    PooledFxManager* manager = Instance();
    if (manager == nullptr || particles == nullptr) {
        return false;
    }
    // The same name GetFX uses as its key, so the instance returns to the stack it came from.
    player.fxId = particles->name();
    player.offsetPosition = position;
    player.elements = manager->GetFX(*particles);
    player.toFollow = toFollow;
    player.mode = mode;
    player.onRelease.clear();
    player.onRelease.push_back(manager->OnReleaseCached);
    // Last, because Hold reads the elements, position, followed object and mode set above.
    player.Hold();
    return true;
}

PooledFxManager::FxInstance PooledFxManager::GetFX(const Engine::GameObject& particles) {
    // Templates that share a name share a stack.
    std::vector<FxInstance>& stack = _pool[particles.name()];
    if (stack.empty()) {
        Engine::GameObject* instance = Engine::Instantiate(particles, transform());
        instance->SetActive(true);
        std::vector<Engine::ParticleSystem*> systems;
        instance->GetComponentsInChildren(systems, true);
        return FxInstance(systems.begin(), systems.end());
    }
    FxInstance idle = std::move(stack.back());
    stack.pop_back();
    for (const Engine::Ref<Engine::ParticleSystem>& held : idle) {
        if (Engine::ParticleSystem* system = held.get()) {
            system->gameObject()->SetActive(true);
        }
    }
    return idle;
}

void PooledFxManager::OnRelease(Player<>* item) {
    if (auto* player = dynamic_cast<FxPlayer*>(item)) {
        // Moved, not copied: the player gets a fresh instance when it plays again.
        _pool[player->fxId].push_back(std::move(player->elements));
        // A moved-from vector has no guaranteed content; clearing makes it surely empty.
        player->elements.clear();
    }
}

void PooledFxManager::Init() {
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
    _pool.clear();
    OnReleaseCached = Player<>::PlayerEvent::Wrap(
        &OnReleaseCached, [manager = Engine::Ref<PooledFxManager>(this)](Player<>* item) {
            // A release that finds the manager gone does nothing.
            if (PooledFxManager* live = manager.get()) {
                live->OnRelease(item);
            }
        });
}

void RegisterPooledFxManager() {
    Engine::Reflect<PooledFxManager>("PooledFxManager").Base<MonoSingletonBase>();
}

} // namespace Brambleton::Tools
