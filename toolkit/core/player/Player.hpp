#pragma once
// A running instance of a controller's entry: ticked every frame by the routine holder until its release
// condition holds or it is aborted, then released once. `Player<>` is the common base that controllers and
// selectors talk to; `Player<T>` adds what the player drives and the per-frame step.

#include "toolkit/core/routine/CoroutineHolder.hpp"
#include "toolkit/core/routine/Delegate.hpp"

#include <string>
#include <vector>

namespace Brambleton::Tools {

template <typename T = void>
class Player;

template <>
class Player<void> {
public:
    // A release handler; equal handlers run the same operation on the same object.
    using PlayerEvent = Delegate<void(Player<>*)>;

    virtual ~Player() = default;

    // Called once, in order, when the player is released: the container's handlers first, the
    // controller's last (it drops the player from its group).
    std::vector<PlayerEvent> onRelease;
    // Container id of the group the player belongs to.
    std::string controllerId;
    // Seconds left, as the derived player uses it.
    float lifetime = 0;
    bool abort = false;
    bool pause = false;

    bool IsAborted() const { return abort; }
    bool IsPaused() const { return pause; }

    // -1 means endless.
    virtual float Lifetime() const = 0;
    virtual void SetLifetime(float value) = 0;
    virtual void Abort();
    virtual void Pause();
    virtual void Resume();
    // Throws std::logic_error unless a derived player gives it a meaning.
    virtual void Reset();
    virtual void Hold() = 0;
    virtual bool ReleaseCondition() = 0;
    virtual void Releasing() = 0;
    virtual void Updating() = 0;
    virtual void Pausing() = 0;
    virtual void Resuming() = 0;

protected:
    // Calls the release handlers; the list is walked by index, so a handler may add more.
    void RaiseRelease();
};

template <typename T>
class Player : public Player<> {
public:
    T elements{};

    // Starts the per-frame step on the routine holder.
    void Hold() override { CoroutineHolder::HoldPoolable(Step()); }
    void ReleasePoolable() { CoroutineHolder::ReleasePoolable(Step()); }

    // The per-frame step: true while the player goes on. A paused player waits unless aborted.
    bool Update() {
        if (pause && !abort) {
            return true;
        }
        Updating();
        if (!ReleaseCondition() && !abort) {
            return true;
        }
        Release();
        return false;
    }

    // Stops ticking, then `Releasing()` and the release handlers. Controllers use it directly when they
    // go away with players still running.
    void Release() {
        ReleasePoolable();
        Releasing();
        RaiseRelease();
    }

private:
    Poolable Step() { return Poolable::Of<&Player<T>::Update>(this); }
};

} // namespace Brambleton::Tools
