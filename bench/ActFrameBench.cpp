// One frame of the test act during play, a finger panning the picture back and forth: updates, routines,
// touch dispatch and the camera, with and without the off-screen render at 1280 x 720. Time per frame and
// heap allocations per frame once warm.

#include "engine/runtime/Harness.hpp"

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/PlayingAct.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::filesystem::path kTestAct =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "game" / "fixtures" / "act";

void BM_ActFrame(benchmark::State& state) {
    BenchSupport::PlayingAct act(kTestAct, "Woods_Act_1", state.range(0) != 0, "nookfinder-act-bench");
    if (!act.error().empty()) {
        state.SkipWithError(act.error().c_str());
        return;
    }
    Engine::Harness& harness = act.harness();

    // The finger sweeps 200 px left and right across the middle, a pixel per frame, as a child pans.
    int frame = 0;
    const auto step = [&] {
        const float phase = static_cast<float>(frame % 400);
        const float x = 540 + (phase < 200 ? phase : 400 - phase);
        if (frame % 400 == 0) {
            harness.TouchDown(0, {x, 500});
        } else {
            harness.TouchMove(0, {x, 500});
        }
        harness.Step();
        ++frame;
    };
    for (int warm = 0; warm < 600; ++warm) {
        step();
    }
    const std::size_t before = BenchSupport::AllocationCount();
    for (auto _ : state) {
        step();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(BenchSupport::AllocationCount() - before) / frames;
    state.counters["ns/frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ActFrame)->Arg(0)->Arg(1)->ArgName("render")->Unit(benchmark::kMicrosecond);

} // namespace
