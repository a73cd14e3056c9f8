// One frame of a scene of 1,000 objects, each with an updating component, and 1,000 routines waiting on
// timers: time per object per frame and heap allocations per frame once warm.

#include "engine/routine/Routine.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include "bench/support/SteadyFrames.hpp"

#include <benchmark/benchmark.h>

namespace {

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
    BenchSupport::MeasureSteadyFrames(
        state, [&runtime] { runtime.Step(); }, objects, "ns/object");
}

BENCHMARK(BM_Frame)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
