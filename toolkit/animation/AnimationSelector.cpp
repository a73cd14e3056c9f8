/*
 * Registers the selector's fields by name with reflection, so that they can be filled from data;
 * nothing is played here.
 */
#include "toolkit/animation/AnimationSelector.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RegisterAnimationSelector() {
    Engine::Reflect<AnimationSelector>("AnimationSelector")
        .Field("animator", &AnimationSelector::animator)
        .Field("name", &AnimationSelector::name)
        .Field("index", &AnimationSelector::index);
}

} // namespace Brambleton::Tools
