#include "toolkit/core/routine/CoroutineHolder.hpp"

#include "toolkit/core/singleton/RuntimeBinding.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

#include <algorithm>
#include <exception>

namespace Brambleton::Tools {
namespace {

// Room for every per-frame step a scene has, so registering them in steady state allocates nothing.
constexpr std::size_t kReservedSteps = 256;

// Clears `running` when the shared loop ends, also when its frame dies with the holder, so that a later
// registration starts a new loop instead of waiting for a dead one.
struct RunningFlag {
    bool& running;
    ~RunningFlag() { running = false; }
};

} // namespace

void CoroutineHolder::Init() {
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

Engine::RoutineHandle CoroutineHolder::HoldCoroutine(Engine::Routine routine, const Engine::Object* owner) {
    CoroutineHolder* holder = Instance();
    if (holder == nullptr) {
        Engine::Log::Warning(
            "CoroutineHolder: no holder while the engine shuts down; the routine is dropped");
        return {};
    }
    return holder->StartCoroutine(std::move(routine), owner);
}

void CoroutineHolder::HoldPoolable(const Poolable& step) {
    if (!step) {
        return;
    }
    Bind();
    if (!running) {
        HoldCoroutine(SharedLoop(), nullptr); // hosted by the holder, it belongs to nothing else
    }
    if (std::find(enumerators.begin(), enumerators.end(), step) == enumerators.end()) {
        enumerators.push_back(step);
    }
}

bool CoroutineHolder::ReleasePoolable(const Poolable& step) {
    Bind();
    const auto found = std::find(enumerators.begin(), enumerators.end(), step);
    if (found == enumerators.end()) {
        return false;
    }
    const std::ptrdiff_t position = found - enumerators.begin();
    enumerators.erase(found);
    // What stood after the released step moved back by one; the walk follows, so it skips nothing.
    if (walking && position <= walkIndex) {
        --walkIndex;
    }
    return true;
}

void CoroutineHolder::Reset() {
    enumerators.clear();
    enumerators.reserve(kReservedSteps);
    abort = false;
    running = false;
    walking = false;
    walkIndex = 0;
}

Engine::Routine CoroutineHolder::SharedLoop() {
    if (running) {
        co_return;
    }
    running = true;
    const RunningFlag flag{running};
    while (!abort) {
        co_await Engine::NextFrame{};
        Pass();
    }
    abort = false;
}

void CoroutineHolder::Pass() {
    walking = true;
    for (walkIndex = 0; walkIndex < static_cast<std::ptrdiff_t>(enumerators.size()); ++walkIndex) {
        // A copy: the step may register or release steps, moving the stored one while it runs.
        const Poolable step = enumerators[static_cast<std::size_t>(walkIndex)];
        // A step dies with the object it belongs to, whether or not that object ever woke.
        const bool keep = !step.OwnerGone() && Call(step);
        const bool stillHere = walkIndex >= 0 &&
                               walkIndex < static_cast<std::ptrdiff_t>(enumerators.size()) &&
                               enumerators[static_cast<std::size_t>(walkIndex)] == step;
        if (!keep && stillHere) {
            enumerators.erase(enumerators.begin() + walkIndex);
            --walkIndex;
        }
    }
    walking = false;
}

bool CoroutineHolder::Call(const Poolable& step) {
    try {
        return step();
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("Coroutine Catcher :\n") + failure.what());
    } catch (...) {
        Engine::Log::Error("Coroutine Catcher :\nunknown exception");
    }
    return false;
}

void CoroutineHolder::Bind() {
    BindToRuntime(&Reset, &Reset);
}

void RegisterCoroutineHolder() {
    Engine::Reflect<CoroutineHolder>("CoroutineHolder").Base<MonoSingletonBase>();
}

} // namespace Brambleton::Tools
