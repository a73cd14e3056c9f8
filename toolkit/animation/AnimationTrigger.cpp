/*
 * Routes an authored trigger to the plain, delayed or random-delayed Play of its base classes, and
 * plays whole lists in order.
 */
#include "toolkit/animation/AnimationTrigger.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using TypeTrigger = AnimationTrigger::TypeTrigger;
} // namespace

void AnimationTrigger::Play() {
    // The calls name their class because Play is not virtual and this one hides the inherited
    // ones: a bare Play() would call itself without end.
    switch (typeClass) {
    case TypeTrigger::MinMax:
        DataEnum_Animation_RandomDelayed::Play();
        break;
    case TypeTrigger::Delayed:
        DataEnum_Animation_Delayed::Play();
        break;
    // Trigger lands here, and so does a value outside the enum, such as 7.
    default:
        DataEnum_Animation::Play();
        break;
    }
}

namespace Extensions {

void Play(std::vector<AnimationTrigger>& triggers) {
    for (AnimationTrigger& trigger : triggers) {
        trigger.Play();
    }
}

} // namespace Extensions

void RegisterAnimationTrigger() {
    Engine::Reflect<AnimationTrigger>("AnimationTrigger")
        .Base<DataEnum_Animation_RandomDelayed>()
        .Field("typeClass", &AnimationTrigger::typeClass);
    Engine::RegisterEnum<TypeTrigger>({{"Trigger", TypeTrigger::Trigger},
                                       {"Delayed", TypeTrigger::Delayed},
                                       {"MinMax", TypeTrigger::MinMax}});
}

} // namespace Brambleton::Tools
