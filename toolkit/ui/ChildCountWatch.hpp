#pragma once
// The routine behind the layout expanders: it resizes a container one frame after it starts, then again
// each time the container's number of children changes.

#include "engine/routine/Routine.hpp"
#include "engine/scene/Transform.hpp"

#include <functional>

namespace Brambleton::Tools {

class ChildCountWatch {
public:
    // The number of children at the last resize.
    int count = 0;
    // Asks the running routine to stop.
    bool abort = false;

    // For the owner to start when enabled; while one runs, another ends at once. The container and what
    // `resize` uses must outlive the routine, which the owner's disabling stops.
    Engine::Routine Run(const Engine::Transform& container, std::function<void()> resize);
    // From the owner's OnDisable, so that the next enabling starts a new routine.
    void Reset();

private:
    bool started_ = false;
};

} // namespace Brambleton::Tools
