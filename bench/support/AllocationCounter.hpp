#pragma once
// Counts the heap allocations of a benchmark program (the program's global operator new is replaced),
// so that a benchmark can show that a warm frame makes none.

#include <cstddef>

namespace BenchSupport {

// Allocations made since the program started.
std::size_t AllocationCount();

} // namespace BenchSupport
