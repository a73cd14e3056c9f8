#include "toolkit/animation/DataEnum_Animation_Delayed.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"
#include "toolkit/core/routine/GameActionWaits.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void DataEnum_Animation_Delayed::Play() {
    Init();
    PlayWith(delay);
}

void DataEnum_Animation_Delayed::PlayWith(float amount) {
    if (type != ParameterType::Trigger) {
        DataEnum_Animation::Play(item.get(), animator.get(), trigger, forceEnabled, type, amount);
        return;
    }
    // The selector may be gone when the delay ends: the timer keeps copies of what it sets, and belongs to
    // the object it sets them on.
    CoroutineHolder::HoldCoroutine(
        GameActionWaits::Timer(amount,
                               [gm = item, an = animator, name = trigger, force = forceEnabled] {
                                   DataEnum_Animation::Play(gm.get(), an.get(), name, force,
                                                            ParameterType::Trigger, 0);
                               }),
        item.get());
}

void RegisterDataEnum_Animation_Delayed() {
    Engine::Reflect<DataEnum_Animation_Delayed>("DataEnum_Animation_Delayed")
        .Base<DataEnum_Animation>()
        .Field("delay", &DataEnum_Animation_Delayed::delay);
}

} // namespace Brambleton::Tools
