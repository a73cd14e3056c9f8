// One frame of the busiest act's moving scenery in play: the wobbling piece tapped again every two seconds
// (its wobble and its sound restart), the critter's two clip loops and the drifting cloud, with and
// without the off-screen render at 1280 x 720. Time per frame and heap allocations per frame once warm.

#include "app/AutoPlayer.hpp"
#include "toolkit/input/TouchCovfefe.hpp"

#include "engine/render/Camera.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include "bench/support/PlayingAct.hpp"
#include "bench/support/SteadyFrames.hpp"

#include <benchmark/benchmark.h>

namespace {

// Its critter runs two clips (the moth's wander and wing flutter) and its boat both rocks and dips.
constexpr const char* kBusiestAct = "NightSky_Act_2";

void BM_MovingSceneryFrame(benchmark::State& state) {
    BenchSupport::PlayingAct act(NOOKFINDER_SOURCE_CONTENT, kBusiestAct, state.range(0) != 0,
                                 "nookfinder-scenery-bench");
    if (!act.error().empty()) {
        state.SkipWithError(act.error().c_str());
        return;
    }
    Engine::Harness& harness = act.harness();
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
}

BENCHMARK(BM_MovingSceneryFrame)->Arg(0)->Arg(1)->ArgName("render")->Unit(benchmark::kMicrosecond);

} // namespace
