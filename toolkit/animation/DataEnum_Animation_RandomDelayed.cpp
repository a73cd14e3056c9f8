/*
 * Draws a new number between the two bounds for each play and passes it to the inherited PlayWith,
 * which decides whether it is a wait or a value.
 */
#include "toolkit/animation/DataEnum_Animation_RandomDelayed.hpp"

#include "engine/core/Random.hpp"
#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration =
    Engine::Reflect<DataEnum_Animation_RandomDelayed>("DataEnum_Animation_RandomDelayed")
        .Base<DataEnum_Animation_Delayed>()
        .Field("maxDelay", &DataEnum_Animation_RandomDelayed::maxDelay);
} // namespace

void DataEnum_Animation_RandomDelayed::Play() {
    Init();
    PlayWith(Engine::Random::Range(delay, maxDelay));
}

} // namespace Brambleton::Tools
