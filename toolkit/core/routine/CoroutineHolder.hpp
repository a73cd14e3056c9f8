#pragma once
// The routine holder: a component singleton kept across scene loads that runs routines which must outlive
// their starter, and one shared loop that calls every registered per-frame step once a frame.

#include "toolkit/core/routine/Poolable.hpp"
#include "toolkit/core/singleton/MonoSingleton.hpp"

#include "engine/routine/Routine.hpp"

#include <cstddef>
#include <vector>

namespace Brambleton::Tools {

class CoroutineHolder : public MonoSingleton<CoroutineHolder> {
public:
    // Set to stop the shared loop after its current pass; nothing in the tool library sets it.
    static inline bool abort = false;

    // Keeps the holder's object across scene loads.
    void Init() override;

    // Starts the routine on the holder, so that it outlives its starter. It belongs to `owner`, the object
    // it works on: once that is destroyed the routine is dropped and never resumes, so it needs no checks of
    // its own after its waits. A null owner: the routine runs to its end. An empty handle while the engine
    // shuts down.
    static Engine::RoutineHandle HoldCoroutine(Engine::Routine routine, const Engine::Object* owner);
    // Registers a per-frame step unless an equal one is registered (an empty step is ignored), starting
    // the shared loop if it is not running. Steps run in the routine phase, in registration order.
    static void HoldPoolable(const Poolable& step);
    // Removes the first equal step; false when there was none.
    static bool ReleasePoolable(const Poolable& step);

    // Forgets every step and the loop state; done by itself at engine shutdown and at the first use under
    // a new engine.
    static void Reset();

private:
    static Engine::Routine SharedLoop();
    static void Pass();
    static bool Call(const Poolable& step);
    static void Bind();

    static inline std::vector<Poolable> enumerators;
    static inline bool running = false;
    // The position of the pass in `enumerators` while it walks them, kept where releases can adjust it.
    static inline std::ptrdiff_t walkIndex = 0;
    static inline bool walking = false;
};

} // namespace Brambleton::Tools
