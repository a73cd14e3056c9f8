#pragma once
// Counts the heap allocations of a benchmark program (malloc and the global operator new are replaced),
// so that a benchmark can show that a warm frame makes none.

#include <cstddef>

namespace BenchSupport {

// Allocations made since the program started.
std::size_t AllocationCount();

} // namespace BenchSupport
