/*
 * Connects co_await to the scheduler. The wait types record in the routine's scheduler slot, found
 * through the waiting promise, what it waits for, and control returns to whoever resumed it.
 * Awaiting a nested routine instead passes control straight to the child, and the child's end
 * passes it back. Both moves update the slot's leaf, because the scheduler resumes that innermost
 * frame.
 */
#include "engine/routine/Routine.hpp"

#include "engine/routine/RoutineFramePool.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/runtime/Time.hpp"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    return RoutineScheduler::HasCurrent() && RoutineScheduler::Current().IsRunning(*this);
}

void* Routine::promise_type::operator new(std::size_t size) {
    return RoutineFramePool::Allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    RoutineFramePool::Deallocate(frame, size);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        RoutineScheduler::Current().SetLeaf(promise.slot, promise.continuation);
        return promise.continuation;
    }
    // The outermost routine has no continuation; the no-op handle returns control to
    // RoutineScheduler::Resume, which finds the root done and frees it.
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) {
    promise_type& promise = child.promise();
    promise.continuation = parent;
    // Copied down at each level, so that a wait in a deeply nested routine still reaches the
    // outermost routine's slot.
    promise.slot = parent.promise().slot;
    RoutineScheduler::Current().SetLeaf(promise.slot, child);
    return child;
}

void Routine::ChildAwaiter::await_resume() {
    // The child's frame is still there, suspended at its end, so its stored exception can be read.
    if (child && child.promise().exception) {
        std::rethrow_exception(child.promise().exception);
    }
}

void NextFrame::await_suspend(Routine::Handle waiting) const {
    RoutineScheduler::Current().SetWait(waiting.promise().slot, RoutineScheduler::Wait::NextFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle waiting) const {
    // Stored as a deadline: 0.5 seconds awaited at time 10.0 waits until 10.5.
    RoutineScheduler::Current().SetWait(waiting.promise().slot, RoutineScheduler::Wait::Seconds,
                                        Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle waiting) const {
    RoutineScheduler::Current().SetWait(waiting.promise().slot, RoutineScheduler::Wait::RealSeconds,
                                        Time::realtimeSinceStartup() + seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle waiting) const {
    RoutineScheduler::Current().SetWait(waiting.promise().slot, RoutineScheduler::Wait::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle waiting) {
    RoutineScheduler::Current().SetCondition(waiting.promise().slot, std::move(condition));
}

void WaitForRoutine::await_suspend(Routine::Handle waiting) const {
    RoutineScheduler::Current().SetAwaited(waiting.promise().slot, routine);
}

} // namespace Engine
