// One frame of 1,000 animators, each cross-fading between two looping clips that move and scale a child
// and call an event method every pass: time per animator per frame and heap allocations per frame once warm.

#include "engine/animation/Animator.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include "bench/support/SteadyFrames.hpp"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public Engine::Component {
public:
    int ticks = 0;
    void Tick(int step) { ticks += step; }
};

// The clips' events name their method by the string "Tick", so the name registered here and the
// event's functionName must stay the same.
const auto tickerRegistration =
    Engine::Reflect<Ticker>("AnimatorBenchTicker").Base<Engine::Component>().Method("Tick", &Ticker::Tick);

// The curves run from time 0 to 1 and end at the given value: with 2 and -2 the two clips pull x
// and the y scale apart, so a cross-fade has differing values to mix.
Engine::AnimationClip* MakeClip(float to) {
    // The store takes the unique_ptr; the pointer kept here does not own the clip.
    auto* clip = static_cast<Engine::AnimationClip*>(
        Engine::AssetStore::Current().Adopt(std::make_unique<Engine::AnimationClip>()));
    clip->loop = true;
    (void)clip->SetCurve("Body", "", "localPosition.x", Engine::AnimationCurve::EaseInOut(0, 0, 1, to));
    (void)clip->SetCurve("Body", "", "localScale.y", Engine::AnimationCurve::Linear(0, 1, 1, to));
    clip->AddEvent({.time = 0.5f, .functionName = "Tick", .intParameter = 1});
    return clip;
}

Engine::AnimatorController* MakeController() {
    auto* controller = static_cast<Engine::AnimatorController*>(
        Engine::AssetStore::Current().Adopt(std::make_unique<Engine::AnimatorController>()));
    Engine::AnimatorControllerLayer& layer = controller->layers.emplace_back();
    // Leaving at 0.8 with a 0.2 blend ends at 1.0, the time of the curves' last key.
    const Engine::AnimatorStateTransition toOther{.hasExitTime = true, .exitTime = 0.8f, .duration = 0.2f};
    layer.states.push_back({.name = "A", .clip = MakeClip(2), .transitions = {toOther}});
    layer.states.push_back({.name = "B", .clip = MakeClip(-2), .transitions = {toOther}});
    // Both states copied a transition without a destination; A now leads to B and B to A, so the
    // fading goes on without end.
    layer.states[0].transitions[0].destinationState = "B";
    layer.states[1].transitions[0].destinationState = "A";
    controller->OnLoaded();
    return controller;
}

void BM_Animators(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    // One controller, and so one pair of clips, serves all the animators.
    Engine::AnimatorController* controller = MakeController();
    for (int index = 0; index < count; ++index) {
        Engine::GameObject* object = Engine::GameObject::Create("Animated");
        // The child's name must match the "Body" path in the curves.
        Engine::GameObject::Create("Body", object->transform());
        object->AddComponent<Ticker>();
        object->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    }
    BenchSupport::MeasureSteadyFrames(
        state, [&runtime] { runtime.Step(); }, count, "ns/animator");
}

BENCHMARK(BM_Animators)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
