// One frame with 100 interactions ticking and one selector fired per frame, whose interaction starts a
// delayed nested interaction: time per frame and heap allocations per frame once warm.

#include "toolkit/interaction/InteractionController.hpp"
#include "toolkit/interaction/Selector.hpp"

#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"

#include "bench/support/AllocationCounter.hpp"

#include <benchmark/benchmark.h>

namespace {

using Brambleton::Tools::InteractionContainer;
using Brambleton::Tools::InteractionController;
using Brambleton::Tools::Selector;

Selector Aim(InteractionController* target, const char* id, float delay) {
    Selector selector;
    selector.controller = target;
    selector.typeCondition = delay > 0 ? Selector::Conditions::Timed : Selector::Conditions::Default;
    selector.min = delay;
    selector.selectedValues = {{id, Selector::PlayType::Play}};
    return selector;
}

InteractionController* MakeInteraction(const char* name, const char* id, std::vector<Selector> selectors) {
    auto* controller = Engine::GameObject::Create(name)->AddComponent<InteractionController>();
    InteractionContainer entry;
    entry.name.value = id;
    entry.selectors = std::move(selectors);
    controller->resources.push_back(std::move(entry));
    return controller;
}

void BM_InteractionFrame(benchmark::State& state) {
    const int holders = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    // Released on its first tick: it fires nothing.
    InteractionController* echo = MakeInteraction("Echo", "tick", {});
    for (int index = 0; index < holders; ++index) {
        // Lives as long as its far-off delay: it ticks every frame of the run.
        MakeInteraction("Holder", "hold", {Aim(echo, "tick", 1e6f)})->Play(0);
    }
    // Each fire plays a spark that lives half a second, until its delayed echo plays.
    InteractionController* churn = MakeInteraction("Churn", "spark", {Aim(echo, "tick", 0.5f)});
    Selector fire = Aim(churn, "spark", 0);

    for (int warm = 0; warm < 120; ++warm) {
        fire.Fire();
        runtime.Step();
    }
    const std::size_t before = BenchSupport::AllocationCount();
    for (auto _ : state) {
        fire.Fire();
        runtime.Step();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(BenchSupport::AllocationCount() - before) / frames;
    state.counters["live sparks"] = static_cast<double>(churn->GetPlayers("spark")->size());
}

BENCHMARK(BM_InteractionFrame)->Arg(100)->Unit(benchmark::kNanosecond);

} // namespace
