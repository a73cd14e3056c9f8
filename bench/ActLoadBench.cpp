// Loading each act of the game's content: reading its data, instantiating it (the act places its hidden
// things as it is created) and decoding its pictures. Between two loads the menu replaces the act, which
// frees the act's pictures, so every load decodes them again as it does in play.

#include "game/progress/SaveManager.hpp"

#include "engine/io/Paths.hpp"
#include "engine/runtime/Harness.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const char* const kStories[] = {"Forest", "Seaside", "Farm", "City", "NightSky"};

void BM_LoadAct(benchmark::State& state) {
    const std::string act =
        std::string(kStories[state.range(0) / 3]) + "_Act_" + std::to_string(state.range(0) % 3 + 1);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "nookfinder-load-bench";
    std::filesystem::create_directories(data);
    Engine::Paths::SetPersistentDataPath(data);
    Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
    Brambleton::Nookfinder::SaveManager::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        (void)harness.LoadScene("Main_Menu");
        state.ResumeTiming();
        if (!harness.LoadScene(act)) {
            state.SkipWithError("the act does not load");
            break;
        }
    }
    state.SetLabel(act);
    Engine::Paths::SetPersistentDataPath({});
    std::filesystem::remove_all(data);
}

BENCHMARK(BM_LoadAct)->DenseRange(0, 14)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
