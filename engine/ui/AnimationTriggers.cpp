/*
 * Exposes the five trigger names of AnimationTriggers to reflection, one string field for each
 * state, under the members' own names. Nothing here sets a trigger.
 */
#include "engine/ui/AnimationTriggers.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {

void RegisterAnimationTriggers() {
    Reflect<AnimationTriggers>("AnimationTriggers")
        .Field("normalTrigger", &AnimationTriggers::normalTrigger)
        .Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
        .Field("pressedTrigger", &AnimationTriggers::pressedTrigger)
        .Field("selectedTrigger", &AnimationTriggers::selectedTrigger)
        .Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
}

} // namespace Engine
