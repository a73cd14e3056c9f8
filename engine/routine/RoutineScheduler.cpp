/*
 * Runs routines from a table of slots, one per started routine, with order_ keeping the sequence
 * in which they were started. Start runs a routine at once up to its first wait; the awaiters then
 * record that wait in its slot, and the two phases resume those whose wait is over. Handles pair a
 * slot index with a generation, so a reused slot does not answer to old handles. Resuming a
 * routine, testing a condition or destroying a frame can re-enter the scheduler, so slots are
 * looked up again by index afterwards.
 */
#include "engine/routine/RoutineScheduler.hpp"

#include "engine/core/Log.hpp"
#include "engine/runtime/Clock.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

#include <cassert>

namespace Engine {
namespace {

RoutineScheduler* current = nullptr;

std::string DescribeFailure(const std::exception_ptr& failure) {
    // The content of an exception_ptr can be inspected only by throwing it again.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {
    assert(current == nullptr && "only one engine runs at a time");
    current = this;
    slots_.reserve(256);
    order_.reserve(256);
}

RoutineScheduler::~RoutineScheduler() {
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].live) {
            slots_[index].root.destroy();
        }
    }
    current = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
    assert(current != nullptr && "no engine is running");
    return *current;
}

bool RoutineScheduler::HasCurrent() {
    return current != nullptr;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* host, const Object* owner) {
    if (!routine) {
        return {};
    }
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Routine::Handle root = routine.Release();
    // Must precede the first resume, as the awaiters find their slot through the promise.
    root.promise().slot = index;
    Slot& slot = slots_[index];
    slot.root = root;
    slot.leaf = root;
    slot.host = host;
    // Kept apart from the reference, which reads null both for a routine without a host and for
    // one whose host has been destroyed.
    slot.hasHost = host != nullptr;
    slot.owner = owner != nullptr ? owner->id() : ObjectId{};
    slot.hasOwner = owner != nullptr;
    slot.live = true;
    slot.wait = Wait::Running;
    slot.stopRequested = false;
    if (host != nullptr) {
        ++host->liveRoutines_;
    }
    ++running_;
    // Taken before Resume: a routine that ends without waiting is freed there and the slot's
    // generation moves on, so the returned handle correctly reads as not running.
    const RoutineHandle handle{index, slot.generation};
    order_.push_back(handle);
    Resume(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.slot >= slots_.size()) {
        return false;
    }
    const Slot& slot = slots_[handle.slot];
    // A routine asked to stop counts as ended at once, although its frame lives on until it
    // suspends.
    return slot.live && slot.generation == handle.generation && !slot.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Slot& slot = slots_[handle.slot];
    if (slot.executing) {
        // Its frame is on the call stack; it is destroyed when it next suspends.
        slot.stopRequested = true;
        return;
    }
    Free(handle.slot);
}

void RoutineScheduler::StopAllOf(const Component* host) {
    if (host == nullptr || host->liveRoutines_ == 0) {
        return;
    }
    // The host's count ends the scan early. The table is indexed afresh each time, since stopping
    // a routine runs destructors that may change it.
    for (std::uint32_t index = 0; index < slots_.size() && host->liveRoutines_ > 0; ++index) {
        const Slot& slot = slots_[index];
        if (slot.live && slot.hasHost && slot.host.id() == host->id()) {
            Stop({index, slot.generation});
        }
    }
}

void RoutineScheduler::SetWait(std::uint32_t slot, Wait wait, double until) {
    Slot& record = slots_[slot];
    record.wait = wait;
    record.until = until;
    // The frame in which the wait began lets IsReady hold most waits back until a later one.
    record.frame = clock_.frameCount;
}

void RoutineScheduler::SetCondition(std::uint32_t slot, std::function<bool()> condition) {
    slots_[slot].condition = std::move(condition);
    SetWait(slot, Wait::Condition);
}

void RoutineScheduler::SetAwaited(std::uint32_t slot, RoutineHandle awaited) {
    slots_[slot].awaited = awaited;
    SetWait(slot, Wait::Routine);
}

void RoutineScheduler::SetLeaf(std::uint32_t slot, std::coroutine_handle<> leaf) {
    slots_[slot].leaf = leaf;
}

bool RoutineScheduler::HostGone(const Slot& slot) const {
    if (!slot.hasHost) {
        return false;
    }
    const Component* host = slot.host.get();
    return host == nullptr || !host->isActiveAndEnabled();
}

bool RoutineScheduler::OwnerGone(const Slot& slot) {
    if (!slot.hasOwner) {
        return false;
    }
    const Object* owner = Object::Find(slot.owner);
    return owner == nullptr || owner->IsPendingDestroy();
}

bool RoutineScheduler::IsReady(RoutineHandle handle) {
    const Slot& slot = slots_[handle.slot];
    const bool laterFrame = clock_.frameCount > slot.frame;
    if (slot.wait == Wait::Condition) {
        // WaitUntil already tested the condition in the frame it suspended, so the next test
        // belongs to a later frame.
        if (!laterFrame || !slot.condition) {
            return false;
        }
        // Called from a local: it may start routines (moving the table) or stop this one.
        std::function<bool()> condition = std::move(slots_[handle.slot].condition);
        const bool met = condition();
        // The call may have ended this routine and given its slot to another, so the condition is
        // put back only if the handle still matches and still waits on it.
        if (IsRunning(handle) && slots_[handle.slot].wait == Wait::Condition) {
            slots_[handle.slot].condition = std::move(condition);
        }
        return met;
    }
    switch (slot.wait) {
    case Wait::NextFrame:
        return laterFrame;
    case Wait::Seconds:
        return laterFrame && clock_.time >= slot.until;
    case Wait::RealSeconds:
        return laterFrame && clock_.unscaledTime >= slot.until;
    case Wait::Routine:
        // No later frame is required: if the awaited routine ends earlier in this phase, the
        // waiting one goes on in the same phase.
        return !IsRunning(slot.awaited);
    case Wait::Condition: // above
    case Wait::EndOfFrame:
    case Wait::Running:
        return false;
    }
    return false;
}

void RoutineScheduler::Resume(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.wait = Wait::Running;
    slot.condition = nullptr;
    slot.executing = true;
    // Resumes the innermost nested routine; when it ends, control passes up to its parent within
    // this same call.
    slot.leaf.resume();
    // Routines started while this one ran may have grown the table.
    Slot& after = slots_[index];
    after.executing = false;
    // Tested before the stop request, so a routine that fails after being asked to stop still has
    // its exception logged.
    if (after.root.done()) {
        Finish(index);
    } else if (after.stopRequested) {
        Free(index);
    }
}

void RoutineScheduler::Finish(std::uint32_t index) {
    Slot& slot = slots_[index];
    // A nested routine's exception is rethrown in its parent, so it arrives here only if no
    // routine on the way up caught it.
    if (slot.root.promise().exception) {
        const Component* host = slot.host.get();
        Log::Error("Routine failed" + (host != nullptr ? " on " + host->name() : std::string()) + ": " +
                   DescribeFailure(slot.root.promise().exception));
    }
    Free(index);
}

void RoutineScheduler::Free(std::uint32_t index) {
    Slot& slot = slots_[index];
    // Copied out because the slot is cleared and offered for reuse before the frame is destroyed.
    Routine::Handle root = slot.root;
    if (Component* host = slot.host.get(); host != nullptr && slot.hasHost) {
        --host->liveRoutines_;
    }
    slot.live = false;
    slot.stopRequested = false;
    slot.root = {};
    slot.leaf = {};
    slot.host = nullptr;
    slot.hasOwner = false;
    slot.condition = nullptr;
    // Invalidates old handles: after slot 3 at generation 7 is freed, {3, 7} no longer matches 8.
    // The wrap goes to 1, skipping the 0 of a default handle.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots_.push_back(index);
    --running_;
    // The entry in order_ stays for now, as RunPhase may be walking the list by position; Compact
    // drops it when a phase ends.
    freedDuringPhase_ = true;
    // Destroying the frame runs the destructors of its locals, which may stop or start routines.
    root.destroy();
}

void RoutineScheduler::RunPhase(bool endOfFrame) {
    const std::size_t count = order_.size(); // routines started during the phase wait for the next one
    for (std::size_t position = 0; position < count; ++position) {
        const RoutineHandle handle = order_[position];
        if (!IsRunning(handle)) {
            continue;
        }
        const Slot& slot = slots_[handle.slot];
        if (slot.executing) {
            continue;
        }
        // Checked before the wait, so a routine whose host is disabled is ended, not paused, even
        // if its wait is far from over.
        if (HostGone(slot) || OwnerGone(slot)) {
            Free(handle.slot);
            continue;
        }
        // No reference into the table is held across the condition: it may start routines and grow it.
        const bool ready = endOfFrame ? slot.wait == Wait::EndOfFrame : IsReady(handle);
        // Checked again because the condition itself may have stopped this routine.
        if (ready && IsRunning(handle)) {
            Resume(handle.slot);
        }
    }
    if (freedDuringPhase_) {
        Compact();
    }
}

void RoutineScheduler::RunRoutinePhase() {
    RunPhase(false);
}

void RoutineScheduler::RunEndOfFrame() {
    RunPhase(true);
}

void RoutineScheduler::Compact() {
    std::size_t kept = 0;
    for (const RoutineHandle handle : order_) {
        // The second test keeps routines that were asked to stop but are still executing.
        // Survivors move forward in place, so start order holds: A, freed B, C becomes A, C.
        if (IsRunning(handle) || (handle.slot < slots_.size() && slots_[handle.slot].live &&
                                  slots_[handle.slot].generation == handle.generation)) {
            order_[kept++] = handle;
        }
    }
    order_.resize(kept);
    freedDuringPhase_ = false;
}

} // namespace Engine
