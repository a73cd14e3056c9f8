#pragma once
// The measuring loop the frame benchmarks share: warm up, then step once per benchmark iteration and report
// heap allocations per frame and the time per unit (object, animator...) of each frame.

#include "bench/support/AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace BenchSupport {

template <typename Step>
void MeasureSteadyFrames(benchmark::State& state, Step step, double unitsPerFrame,
                         const std::string& unitCounter) {
    for (int warm = 0; warm < 120; ++warm) {
        step();
    }
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        step();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) / frames;
    state.counters[unitCounter] =
        benchmark::Counter(frames * unitsPerFrame, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace BenchSupport
