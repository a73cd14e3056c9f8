#pragma once
// A light self-ticking holder with a player's life cycle, for emitters that are not grouped by a
// controller. Unlike a player, a paused holder stays paused through an abort until it is resumed.

#include "toolkit/core/routine/CoroutineHolder.hpp"
#include "toolkit/core/routine/Delegate.hpp"

#include <string>
#include <vector>

namespace Brambleton::Tools {

template <typename T>
class EmitterContainer {
public:
    using ContainerEvent = Delegate<void(const std::string& id, T& elements)>;

    virtual ~EmitterContainer() { CoroutineHolder::ReleasePoolable(Step()); }

    T elements{};
    std::string id;
    // Called once, in order, on release.
    std::vector<ContainerEvent> onRelease;
    bool abort = false;
    bool pause = false;

    void Abort() { abort = true; }
    void Pause() {
        Pausing();
        pause = true;
    }
    void Resume() {
        Resuming();
        pause = false;
    }
    // Starts the per-frame step on the routine holder.
    virtual void Hold() {
        running = true;
        CoroutineHolder::HoldPoolable(Step());
    }
    // Held and not yet released.
    bool IsRunning() const { return running; }

    // The per-frame step: true while the holder goes on.
    bool Update() {
        if (pause) {
            return true;
        }
        Updating();
        if (!ReleaseCondition() && !abort) {
            return true;
        }
        Releasing();
        for (std::size_t index = 0; index < onRelease.size(); ++index) {
            const ContainerEvent handler = onRelease[index];
            handler(id, elements);
        }
        running = false;
        return false;
    }

protected:
    virtual bool ReleaseCondition() = 0;
    virtual void Releasing() = 0;
    virtual void Updating() = 0;
    virtual void Pausing() = 0;
    virtual void Resuming() = 0;

private:
    bool running = false;

    Poolable Step() { return Poolable::Of<&EmitterContainer::Update>(this); }
};

} // namespace Brambleton::Tools
