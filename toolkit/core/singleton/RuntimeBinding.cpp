#include "toolkit/core/singleton/RuntimeBinding.hpp"

#include "engine/runtime/Runtime.hpp"

#include <algorithm>

namespace Brambleton::Tools {

void BindToRuntime(void (*onStart)(), void (*onShutdown)()) {
    if (!Engine::Runtime::HasCurrent()) {
        return;
    }
    // The hook list itself records whether this engine run has seen the owner: it is fresh for every
    // runtime, and still holds the hook while the runtime shuts down (when late lookups must not reset).
    std::vector<std::function<void()>>& hooks = Engine::Runtime::Current().onShutdown;
    const bool bound =
        std::any_of(hooks.begin(), hooks.end(), [onShutdown](const std::function<void()>& hook) {
            const auto* target = hook.target<void (*)()>();
            return target != nullptr && *target == onShutdown;
        });
    if (bound) {
        return;
    }
    onStart();
    hooks.emplace_back(onShutdown);
}

} // namespace Brambleton::Tools
