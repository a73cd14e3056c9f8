/*
 * Registers the selector's three fields with the reflection system under their own names, so that
 * authored data can fill them; it adds no behaviour.
 */
#include "toolkit/animation/AnimationSelector.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration = Engine::Reflect<AnimationSelector>("AnimationSelector")
                              .Field("animator", &AnimationSelector::animator)
                              .Field("name", &AnimationSelector::name)
                              .Field("index", &AnimationSelector::index);
} // namespace
} // namespace Brambleton::Tools
