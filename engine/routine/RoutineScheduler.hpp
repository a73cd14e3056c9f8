#pragma once
// Owns every running routine frame and resumes each one when its wait is over. A routine with a host
// component checks the host before every resume and dies with it; a routine with an owner object (the one
// it works on, as a tween is bound to its node) is dropped once that object is destroyed or on its way out.

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class Component;
struct Clock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler of the running engine; set while a Runtime is alive.
    static RoutineScheduler& Current();
    static bool HasCurrent();

    // Runs the routine at once up to its first wait. A null host makes a routine that only ends by itself,
    // by Stop or with its owner; an owner is checked before every resume, so the routine may hold it raw.
    RoutineHandle Start(Routine routine, Component* host, const Object* owner = nullptr);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* host);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return running_; }

    // The routine phase of a frame: resumes routines whose frame, seconds, condition or routine wait is over.
    void RunRoutinePhase();
    // The end of a frame: resumes routines waiting for it.
    void RunEndOfFrame();

    // Called by the awaiters of Routine.hpp.
    enum class Wait : std::uint8_t {
        Running,
        NextFrame,
        Seconds,
        RealSeconds,
        EndOfFrame,
        Condition,
        Routine
    };
    void SetWait(std::uint32_t slot, Wait wait, double until = 0);
    void SetCondition(std::uint32_t slot, std::function<bool()> condition);
    void SetAwaited(std::uint32_t slot, RoutineHandle awaited);
    void SetLeaf(std::uint32_t slot, std::coroutine_handle<> leaf);

private:
    struct Slot {
        Routine::Handle root;
        std::coroutine_handle<> leaf; // the innermost routine, the one to resume
        Ref<Component> host;
        ObjectId owner;
        std::function<bool()> condition;
        RoutineHandle awaited;
        double until = 0;
        std::uint64_t frame = 0; // the frame in which the current wait began
        std::uint32_t generation = 1;
        Wait wait = Wait::Running;
        bool live = false;
        bool hasHost = false;
        bool hasOwner = false;
        bool executing = false;
        bool stopRequested = false;
    };

    bool IsReady(RoutineHandle handle);
    bool HostGone(const Slot& slot) const;
    static bool OwnerGone(const Slot& slot);
    void Resume(std::uint32_t index);
    void Finish(std::uint32_t index);
    void Free(std::uint32_t index);
    void RunPhase(bool endOfFrame);
    void Compact();

    const Clock& clock_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<RoutineHandle> order_; // live routines in start order; stale entries are skipped
    std::size_t running_ = 0;
    bool freedDuringPhase_ = false;
};

} // namespace Engine
