#include "engine/platform/Threads.hpp"

namespace Engine {

// The page is built without shared memory, which would need a cross-origin isolated host.
bool ThreadsAvailable() {
    return false;
}

} // namespace Engine
