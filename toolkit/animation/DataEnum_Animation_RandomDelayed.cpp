/*
 * Draws a fresh amount on each play and passes it to the delayed selector's PlayWith.
 */
#include "toolkit/animation/DataEnum_Animation_RandomDelayed.hpp"

#include "engine/core/Random.hpp"
#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void DataEnum_Animation_RandomDelayed::Play() {
    // Init may replace the authored type, by which PlayWith chooses between waiting and setting,
    // so it goes first.
    Init();
    PlayWith(Engine::Random::Range(delay, maxDelay));
}

void RegisterDataEnum_Animation_RandomDelayed() {
    Engine::Reflect<DataEnum_Animation_RandomDelayed>("DataEnum_Animation_RandomDelayed")
        .Base<DataEnum_Animation_Delayed>()
        .Field("maxDelay", &DataEnum_Animation_RandomDelayed::maxDelay);
}

} // namespace Brambleton::Tools
