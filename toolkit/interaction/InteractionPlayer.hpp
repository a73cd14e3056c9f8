#pragma once
// The player of an interaction: it fires the entry's selectors and lives as long as the longest of what
// they started (or their longest start delay); anything endless makes it loop until aborted.

#include "toolkit/core/player/Player.hpp"
#include "toolkit/interaction/Selector.hpp"

#include <vector>

namespace Brambleton::Tools {

class InteractionPlayer : public Player<std::vector<Selector>*> {
public:
    // Endless: released only by an abort.
    bool loop = false;

    float Lifetime() const override { return loop ? -1.f : lifetime; }
    // -1 always wins; another value replaces a shorter finite lifetime.
    void SetLifetime(float value) override;
    // Fires the selectors, takes their lifetimes and delays, then starts ticking.
    void Hold() override;
    bool ReleaseCondition() override { return !loop && lifetime <= 0; }
    // An aborted player aborts its selectors.
    void Releasing() override;
    void Updating() override;
    void Pausing() override;
    void Resuming() override;
};

} // namespace Brambleton::Tools
