// A long session in one process: the fifteen acts played ten times over, each pass from a fresh progress
// through the menu and every story to its end, by the autoplayer's touches. Resident memory, live engine
// objects and running routines are read after each pass; what a pass leaves behind shows as a rise from
// one pass to the next (the first pass loads what stays for the whole process, so it sets the base). The
// autoplayer's lines of finds and scenes go to the standard output; one line per pass to the error output.

#include "app/AutoPlayer.hpp"
#include "app/CommandLine.hpp"
#include "app/WindowRun.hpp"
#include "game/progress/SaveManager.hpp"

#include "engine/core/Object.hpp"
#include "engine/io/Paths.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kPasses = 10;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_SoakFifteenActsTenTimes(benchmark::State& state) {
    namespace App = Brambleton::Nookfinder::App;
    using Brambleton::Nookfinder::SaveManager;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "nookfinder-soak-bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Engine::Paths::SetPersistentDataPath(data);
    for (auto _ : state) {
        Engine::Harness harness(App::RuntimeOptionsOf(App::CommandLine{}));
        if (!App::LoadContentSettings(harness.runtime())) {
            state.SkipWithError("the content settings do not load");
            break;
        }
        const std::string start =
            std::filesystem::path(harness.runtime().scenes().buildList().front()).stem().string();
        App::AutoPlayer child(harness, nullptr, {});
        double first = 0;
        double last = 0;
        double most = 0;
        std::size_t objectsFirst = 0;
        for (int pass = 1; pass <= kPasses; ++pass) {
            if (SaveManager::SaveData != nullptr) {
                SaveManager::ResetAll();
            }
            if (!harness.LoadScene(start)) {
                state.SkipWithError("the start scene does not load");
                break;
            }
            if (Engine::Result<void> played = child.PlayFromMenu(App::AutoPlayer::Until::All, -1); !played) {
                state.SkipWithError(played.error().c_str());
                break;
            }
            last = ResidentMegabytes();
            first = pass == 1 ? last : first;
            most = std::max(most, last);
            objectsFirst = pass == 1 ? Engine::Object::LiveCount() : objectsFirst;
            std::fprintf(stderr,
                         "soak: pass %d, %d acts won in all, %.1f MB resident, %zu live objects, "
                         "%zu running routines\n",
                         pass, child.actsWon(), last, Engine::Object::LiveCount(),
                         Engine::RoutineScheduler::Current().RunningCount());
        }
        state.counters["MB_after_first_pass"] = first;
        state.counters["MB_after_last_pass"] = last;
        state.counters["MB_most_after_a_pass"] = most;
        state.counters["objects_added_after_first_pass"] =
            static_cast<double>(Engine::Object::LiveCount()) - static_cast<double>(objectsFirst);
        state.counters["acts_won"] = child.actsWon();
    }
    Engine::Paths::SetPersistentDataPath({});
    std::filesystem::remove_all(data);
}

BENCHMARK(BM_SoakFifteenActsTenTimes)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
