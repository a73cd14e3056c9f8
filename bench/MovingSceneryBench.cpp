// One frame of the busiest act's moving scenery in play: the wobbling piece tapped again every two seconds
// (its wobble and its sound restart), the critter's two clip loops and the drifting cloud, with and
// without the off-screen render at 1280 x 720. Time per frame and heap allocations per frame once warm.

#include "app/AutoPlayer.hpp"
#include "game/act/GameManager.hpp"
#include "game/progress/SaveManager.hpp"
#include "toolkit/input/TouchCovfefe.hpp"

#include "engine/io/Paths.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include "bench/support/SteadyFrames.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// Its critter runs two clips (the moth's wander and wing flutter) and its boat both rocks and dips.
constexpr const char* kBusiestAct = "NightSky_Act_2";

void BM_MovingSceneryFrame(benchmark::State& state) {
    const bool render = state.range(0) != 0;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "nookfinder-scenery-bench";
    std::filesystem::create_directories(data);
    Engine::Paths::SetPersistentDataPath(data);
    Engine::Screen::SetSize(1280, 720);
    Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
    std::unique_ptr<Engine::RenderSystem> graphics;
    if (render) {
        Engine::Result<std::unique_ptr<Engine::RenderSystem>> made =
            Engine::RenderSystem::CreateHeadless(1280, 720);
        if (!made) {
            state.SkipWithError(made.error().c_str());
            return;
        }
        graphics = std::move(*made);
        graphics->Attach(harness.runtime());
    }
    Brambleton::Nookfinder::SaveManager::Instance();
    if (!harness.LoadScene(kBusiestAct)) {
        state.SkipWithError("the act does not load");
        return;
    }
    harness.StepUntil([] { return !Brambleton::Nookfinder::GameManager::Instance()->Inputlocked(); }, 600);
    auto* piece = Engine::SceneManager::Current().FindObjectOfType<Brambleton::Tools::TouchCovfefe>();
    if (piece == nullptr) {
        state.SkipWithError("the act has no wobbling piece");
        return;
    }
    // The picture is panned until the piece is in view, as a child would.
    Brambleton::Nookfinder::App::AutoPlayer child(harness, nullptr, {});
    Engine::GameObject* image = piece->transform()->Find("Image")->gameObject();
    if (!child.Reach(Engine::Ref<Engine::GameObject>(image))) {
        state.SkipWithError("the piece cannot be brought into view");
        return;
    }
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(image->transform()->position());

    int frame = 0;
    const auto step = [&] {
        if (frame % 120 == 0) {
            harness.TouchDown(0, {screen.x, screen.y});
        } else if (frame % 120 == 1) {
            harness.TouchUp(0, {screen.x, screen.y});
        }
        harness.Step();
        ++frame;
    };
    // Past the hint's first showing, which comes once.
    for (int warm = 0; warm < 2400; ++warm) {
        step();
    }
    BenchSupport::MeasureSteadyFrames(state, step, 1, "ns/frame");
    Engine::Paths::SetPersistentDataPath({});
    std::filesystem::remove_all(data);
}

BENCHMARK(BM_MovingSceneryFrame)->Arg(0)->Arg(1)->ArgName("render")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
