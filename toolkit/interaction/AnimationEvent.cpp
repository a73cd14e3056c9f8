/*
 * Fires the component's authored selectors, either all in list order or one by index, and
 * registers both calls by name.
 */
#include "toolkit/interaction/AnimationEvent.hpp"

#include "engine/data/Reflect.hpp"

#include <algorithm>

namespace Brambleton::Tools {

void AnimationEvent::FireAll() {
    for (Selector& selector : onAnimationEvent) {
        selector.Fire();
    }
}

void AnimationEvent::FireEvent(int index) {
    if (onAnimationEvent.empty()) {
        return;
    }
    // With 3 selectors `last` is 2, so index 7 fires the third and -1 the first. The empty list
    // must return earlier, as clamp needs 0 <= last.
    const int last = static_cast<int>(onAnimationEvent.size()) - 1;
    onAnimationEvent[static_cast<std::size_t>(std::clamp(index, 0, last))].Fire();
}

void RegisterAnimationEvent() {
    Engine::Reflect<AnimationEvent>("AnimationEvent")
        .Base<Engine::Component>()
        .Field("onAnimationEvent", &AnimationEvent::onAnimationEvent)
        .Method("FireAll", &AnimationEvent::FireAll)
        .Method("FireEvent", &AnimationEvent::FireEvent);
}

} // namespace Brambleton::Tools
