// One frame of a scene of 1,000 objects, each with an updating component, and 1,000 routines waiting on
// timers: time per object per frame and heap allocations per frame once warm.

#include "engine/routine/Routine.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

class Drifter : public Engine::Component {
public:
    float phase = 0;

    Engine::Routine Tick() {
        while (true) {
            co_await Engine::WaitForSeconds{0.25f};
            phase = -phase;
        }
    }

protected:
    void Update() override {
        phase += 0.01f;
        Engine::Vector3 position = transform()->localPosition();
        position.x += phase * 0.001f;
        transform()->SetLocalPosition(position);
    }
};

void BM_Frame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    for (int index = 0; index < objects; ++index) {
        auto* drifter = Engine::GameObject::Create("Drifter")->AddComponent<Drifter>();
        drifter->StartCoroutine(drifter->Tick());
    }
    for (int warm = 0; warm < 120; ++warm) {
        runtime.Step();
    }
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        runtime.Step();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / frames;
    state.counters["ns/object"] =
        benchmark::Counter(frames * objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Frame)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

// Counting replacements of the global allocation functions; they pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

BENCHMARK_MAIN();
