#pragma once
// Network replies arrive in real time while the headless engine steps in fixed time: these step frames,
// resting a moment between them, until the condition holds or the real-time limit passes.

#include "engine/runtime/Harness.hpp"

#include <chrono>
#include <functional>
#include <thread>

namespace TestSupport {

inline bool StepUntilReal(Engine::Harness& harness, const std::function<bool()>& condition,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        harness.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace TestSupport
