/*
 * Registers the common container base with reflection as "Container", exposing its identity and
 * its optional controller reference as fields.
 */
#include "toolkit/interaction/Container.hpp"

#include "toolkit/interaction/Controller.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration = Engine::Reflect<Container<>>("Container")
                              .Field("name", &Container<>::name)
                              .Field("reference", &Container<>::reference);
} // namespace
} // namespace Brambleton::Tools
