/*
 * Removes the partner switch's whole object on Awake; the other switch is registered without
 * behaviour, so that scenes naming it can still load.
 */
#include "toolkit/outbound/StoreBuildSwitches.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace Brambleton::Tools {

void Disable_Object_Partner::Awake() {
    Engine::Destroy(gameObject());
}

void RegisterStoreBuildSwitches() {
    Engine::Reflect<Disable_Object_Amazon>("Disable_Object_Amazon").Base<Engine::Component>();
    Engine::Reflect<Disable_Object_Partner>("Disable_Object_Partner").Base<Engine::Component>();
}

} // namespace Brambleton::Tools
