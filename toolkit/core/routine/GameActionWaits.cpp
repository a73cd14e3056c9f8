/*
 * Coroutines that suspend first and call back afterwards, skipping an empty callback. The
 * callbacks, conditions and data are taken by value, so they live in the coroutine's own frame and
 * the caller's temporaries may be gone by the time it resumes.
 */
#include "toolkit/core/routine/GameActionWaits.hpp"

#include "engine/runtime/Time.hpp"

namespace Brambleton::Tools {

// The clock is read after each resume, so even a zero time costs one frame, and a wait ends on the
// first frame at or past its length: 1 second with frames every 0.4 ends at 1.2.
Engine::Routine GameActionWaits::WaitSeconds(float time) {
    const double start = Engine::Time::timeAsDouble();
    do {
        co_await Engine::NextFrame{};
    } while (Engine::Time::timeAsDouble() - start < time);
}

Engine::Routine GameActionWaits::Timer(float time, std::function<void()> endCB) {
    co_await WaitSeconds(time);
    if (endCB) {
        endCB();
    }
}

Engine::Routine GameActionWaits::Timer(float time, std::function<void(const Datas&)> endCB, Datas datas) {
    co_await WaitSeconds(time);
    if (endCB) {
        endCB(datas);
    }
}

Engine::Routine GameActionWaits::WaitEndOfFrame(std::function<void()> endCB) {
    co_await Engine::WaitForEndOfFrame{};
    if (endCB) {
        endCB();
    }
}

Engine::Routine GameActionWaits::WaitNull(std::function<void()> endCB) {
    co_await Engine::NextFrame{};
    if (endCB) {
        endCB();
    }
}

Engine::Routine GameActionWaits::WaitUntil(std::function<bool()> check, std::function<void()> endCB) {
    co_await Engine::WaitUntil{std::move(check)};
    if (endCB) {
        endCB();
    }
}

Engine::Routine GameActionWaits::WaitUntil(std::function<bool()> check,
                                           std::function<void(const Datas&)> endCB, Datas datas) {
    co_await Engine::WaitUntil{std::move(check)};
    if (endCB) {
        endCB(datas);
    }
}

} // namespace Brambleton::Tools
