#pragma once
// Recycles coroutine frames by size class, so that a routine started in steady state costs no heap call.

#include <cstddef>

namespace Engine::RoutineFramePool {

void* Allocate(std::size_t size);
void Deallocate(void* frame, std::size_t size);

} // namespace Engine::RoutineFramePool
