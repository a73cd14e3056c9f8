// From the engine's start to the first menu frame a child can use (the start scene has loaded the save
// file and the menu, the transition screen is open again, every act button knows its act), and a round
// trip menu -> act -> menu through the transition. Wall time per run; the game time the transitions
// take is reported beside it, as that is what a child waits for.

#include "game/act/GameManager.hpp"
#include "game/menu/ButtonActScript.hpp"
#include "game/menu/MenuManager.hpp"

#include "engine/io/Paths.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "toolkit/transition/LoadScene.hpp"
#include "toolkit/transition/Transition.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

namespace {

using Brambleton::Nookfinder::ButtonActScript;
using Brambleton::Nookfinder::GameManager;

bool MenuReady() {
    const Engine::Scene* scene = Engine::SceneManager::Current().GetActiveScene();
    const auto* screen = Brambleton::Tools::Transition::TryGetInstance();
    if (scene == nullptr || scene->name() != "Main_Menu" || (screen != nullptr && screen->IsLoading())) {
        return false;
    }
    const auto buttons = Engine::SceneManager::Current().FindObjectsOfType<ButtonActScript>();
    return !buttons.empty() && std::all_of(buttons.begin(), buttons.end(),
                                           [](const ButtonActScript* b) { return b->IsPlaced(); });
}

struct DataFolder {
    DataFolder() {
        std::filesystem::create_directories(path);
        Engine::Paths::SetPersistentDataPath(path);
    }
    ~DataFolder() {
        Engine::Paths::SetPersistentDataPath({});
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path = std::filesystem::temp_directory_path() / "nookfinder-startup-bench";
};

void BM_StartToMenu(benchmark::State& state) {
    DataFolder data;
    double gameTime = 0;
    for (auto _ : state) {
        std::optional<Engine::Harness> harness(std::in_place,
                                               Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
        if (!harness->LoadScene("Start") || !harness->StepUntil(MenuReady, 600)) {
            state.SkipWithError("the menu never became ready");
            break;
        }
        gameTime = harness->runtime().clock().time;
        // Shutting the engine down is no part of starting it.
        state.PauseTiming();
        harness.reset();
        state.ResumeTiming();
    }
    state.counters["game s"] = gameTime;
}

void BM_MenuActMenu(benchmark::State& state) {
    DataFolder data;
    Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
    if (!harness.LoadScene("Start") || !harness.StepUntil(MenuReady, 600)) {
        state.SkipWithError("the menu never became ready");
        return;
    }
    double gameTime = 0;
    for (auto _ : state) {
        const double start = harness.runtime().clock().time;
        for (ButtonActScript* button : Engine::SceneManager::Current().FindObjectsOfType<ButtonActScript>()) {
            if (button->storyIndex == 0 && button->actIndex == 0) {
                button->Action();
            }
        }
        if (!harness.StepUntil([] { return GameManager::Instance() != nullptr; }, 600)) {
            state.SkipWithError("the act never loaded");
            break;
        }
        // Back as the act's loader would take it at the end of its outro.
        GameManager* act = GameManager::Instance();
        act->_loadScene.get()->sceneToLoad = "Main_Menu";
        act->_loadScene.get()->Load();
        if (!harness.StepUntil(MenuReady, 600)) {
            state.SkipWithError("the menu never came back");
            break;
        }
        gameTime = harness.runtime().clock().time - start;
    }
    state.counters["game s"] = gameTime;
}

BENCHMARK(BM_StartToMenu)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MenuActMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
