/*
 * Registers the untyped container base with reflection, exposing an entry's identity and its
 * optional controller reference.
 */
#include "toolkit/interaction/Container.hpp"

#include "toolkit/interaction/Controller.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RegisterContainer() {
    Engine::Reflect<Container<>>("Container")
        .Field("name", &Container<>::name)
        .Field("reference", &Container<>::reference);
}

} // namespace Brambleton::Tools
