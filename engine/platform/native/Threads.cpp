/*
 * Answers yes without a check: native builds can start threads.
 */
#include "engine/platform/Threads.hpp"

namespace Engine {

bool ThreadsAvailable() {
    return true;
}

} // namespace Engine
