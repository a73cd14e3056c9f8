#pragma once
// A player that lasts as long as what it drives: Hold() sets the lifetime from it, and each frame counts
// it down; a looping player lasts until it is aborted.

#include "toolkit/core/player/Player.hpp"

#include "engine/runtime/Time.hpp"

namespace Brambleton::Tools {

template <typename T>
class TimedPlayer : public Player<T> {
public:
    bool loop = false;

    // -1 (endless) when looping.
    float Lifetime() const override { return loop ? -1.f : this->lifetime; }
    // What the player drives decides the lifetime; a written one is ignored.
    void SetLifetime(float) override {}
    bool ReleaseCondition() override { return this->lifetime <= 0; }
    // The frame's time off the lifetime, unless looping.
    void Updating() override {
        if (!loop) {
            this->lifetime -= Engine::Time::deltaTime();
        }
    }
};

} // namespace Brambleton::Tools
