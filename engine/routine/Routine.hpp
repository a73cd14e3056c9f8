#pragma once
// Stepped routines: C++20 coroutines that the scheduler resumes after each wait.
//
//   Routine Blink(Image* image) {
//       while (true) {
//           co_await WaitForSeconds{0.5f};
//           image->SetEnabled(!image->enabled());
//       }
//   }
//
// A routine may wait one frame, seconds of scaled or real time, the end of the frame, a condition, a
// running routine (by handle) or a nested routine (co_await Child()), which runs at once in its place.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

// Names a started routine; it reads as not running once the routine has ended or was stopped.
struct RoutineHandle {
    std::uint32_t slot = UINT32_MAX;
    std::uint32_t generation = 0;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::exception_ptr exception;
        std::coroutine_handle<> continuation; // the routine awaiting this one, if any
        std::uint32_t slot = UINT32_MAX;      // the scheduler slot of the outermost routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        // Frames come from a pool so that starting routines in steady state allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Gives the frame to a new owner (the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

    // Runs the nested routine in place; the awaiting routine goes on when it ends, and an exception
    // thrown inside it is thrown again in the awaiting routine.
    ChildAwaiter operator co_await() && { return ChildAwaiter{handle_}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Resumes the routine in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

// Resumes once at least this many seconds of scaled time have passed (never in the same frame).
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

// As WaitForSeconds, in unscaled real time.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

// Resumes at the end of the current frame, after LateUpdate and rendering.
struct WaitForEndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

// Goes on at once when the condition already holds, else checks it in each later routine phase.
// GCC 12 may destroy the temporaries of a `co_await` expression twice when it sits in a loop; a condition
// that owns state (a lambda capturing a shared_ptr, say) must then be awaited through a named WaitUntil:
//   Engine::WaitUntil ready{[state] { return state->ready; }};
//   co_await ready;
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const {}
};

// Goes on once another, separately started routine has ended.
struct WaitForRoutine {
    RoutineHandle routine;
    bool await_ready() const { return !routine.IsRunning(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

} // namespace Engine
