#pragma once
// Players made on demand and taken back once released, so steady play makes none: each controller lends
// its entries players from one, and the pooled managers hand out theirs from one. A handed-out player is
// valid until its release handlers have run; the pool re-uses it afterwards.

#include "toolkit/core/player/Player.hpp"

#include <memory>
#include <vector>

namespace Brambleton::Tools {

template <typename T>
class PlayerPool {
public:
    PlayerPool() = default;
    PlayerPool(const PlayerPool&) = delete;
    PlayerPool& operator=(const PlayerPool&) = delete;
    // Players still ticking stop with their pool.
    ~PlayerPool() {
        for (const std::unique_ptr<T>& player : made_) {
            player->ReleasePoolable();
        }
    }

    // A player with its base state cleared.
    T& Take() {
        if (free_.empty()) {
            made_.push_back(std::make_unique<T>());
            return *made_.back();
        }
        T& player = *free_.back();
        free_.pop_back();
        player.onRelease.clear();
        player.controllerId.clear();
        player.lifetime = 0;
        player.abort = false;
        player.pause = false;
        return player;
    }

    // Takes back a player of this pool; as a release handler it must come last.
    void Return(Player<>* item) { free_.push_back(static_cast<T*>(item)); }

    // The handler that gives a released player back to this pool.
    Player<>::PlayerEvent Returner() { return Player<>::PlayerEvent::Of<&PlayerPool::Return>(this); }

private:
    std::vector<std::unique_ptr<T>> made_;
    std::vector<T*> free_;
};

} // namespace Brambleton::Tools
