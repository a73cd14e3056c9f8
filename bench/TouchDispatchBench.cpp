// One press per frame over a 2D collider whose touchable subscribes a release listener, with a release
// of the previous press by the other finger in the same frame: time per frame and heap allocations per
// frame once warm.

#include "toolkit/input/TouchEventManager.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include "bench/support/AllocationCounter.hpp"

#include <benchmark/benchmark.h>

namespace {

using Brambleton::Tools::ITouchableAndRelease;
using Brambleton::Tools::PointerData;
using Brambleton::Tools::TouchEventManager;

// Counts presses; unsubscribes itself on release, as touchables do.
class Pad : public Engine::Component, public ITouchableAndRelease {
public:
    int presses = 0;

    int IdInterraction() const override { return 0; }
    bool Enabled() const override { return true; }
    void SetTouchEnabled(bool) override {}
    void OnPress(PointerData) override { ++presses; }
    void OnRelease(PointerData) override {
        TouchEventManager::Instance()->OnRelease.RemoveListener(TouchEventManager::ReleaseListenerOf(*this));
    }
};

void BM_PressPerFrame(benchmark::State& state) {
    Engine::Screen::SetSize(1280, 720);
    Engine::Harness harness;
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<Engine::Camera>()->orthographicSize = 3;
    Engine::GameObject* target = Engine::GameObject::Create("Pad");
    target->AddComponent<Engine::BoxCollider2D>();
    Pad* pad = target->AddComponent<Pad>();
    TouchEventManager::Instance();

    const Engine::Vector2 centre{640, 360};
    int frame = 0;
    // Fingers 1 and 2 take turns: one goes down on the pad while the other lifts.
    const auto step = [&] {
        const int down = 1 + frame % 2;
        harness.TouchDown(down, centre);
        harness.TouchUp(3 - down, centre);
        harness.Step();
        ++frame;
    };
    for (int warm = 0; warm < 120; ++warm) {
        step();
    }
    const int pressesBefore = pad->presses;
    const std::size_t before = BenchSupport::AllocationCount();
    for (auto _ : state) {
        step();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(BenchSupport::AllocationCount() - before) / frames;
    state.counters["presses/frame"] = static_cast<double>(pad->presses - pressesBefore) / frames;
    state.counters["ns/frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_PressPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
