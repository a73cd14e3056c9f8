// One frame of a game act with its moving scenery, drawn off-screen at 1280 x 720: the forest's first act
// (the hedgehog on its Bézier loop, re-sorted by height every frame, between two sorted bushes) and the
// farm's second (the soft-rimmed pond from the mesh generator). Time per frame and heap allocations per
// frame once warm.

#include "game/progress/SaveManager.hpp"

#include "engine/io/Paths.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SortingLayerSettings.hpp"
#include "engine/runtime/Harness.hpp"

#include "bench/support/AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const char* const kActs[] = {"Forest_Act_1", "Farm_Act_2"};

void BM_SceneryFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "nookfinder-scenery-bench";
    std::filesystem::create_directories(data);
    Engine::Paths::SetPersistentDataPath(data);
    Engine::Screen::SetSize(1280, 720);
    (void)Engine::LoadSortingLayerSettings(NOOKFINDER_SOURCE_CONTENT);
    Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
    Engine::Result<std::unique_ptr<Engine::RenderSystem>> made =
        Engine::RenderSystem::CreateHeadless(1280, 720);
    if (!made) {
        state.SkipWithError(made.error().c_str());
        return;
    }
    std::unique_ptr<Engine::RenderSystem> graphics = std::move(*made);
    graphics->Attach(harness.runtime());
    Brambleton::Nookfinder::SaveManager::Instance();
    const char* act = kActs[state.range(0)];
    if (!harness.LoadScene(act)) {
        state.SkipWithError("the act does not load");
        return;
    }
    // Past the intro and the tabs' reveal, then a whole lap of the creature to warm every buffer.
    harness.Step(1200);
    const std::size_t before = BenchSupport::AllocationCount();
    for (auto _ : state) {
        harness.Step();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(BenchSupport::AllocationCount() - before) / frames;
    state.SetLabel(act);
    Engine::Paths::SetPersistentDataPath({});
    Engine::SortingLayer::SetLayers({"Default"});
    std::filesystem::remove_all(data);
}

BENCHMARK(BM_SceneryFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
