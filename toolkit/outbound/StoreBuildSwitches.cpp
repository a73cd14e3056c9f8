/*
 * Registers both store switches as components; the partner one destroys its whole object in Awake,
 * while the Amazon one has no behaviour, so its object stays.
 */
#include "toolkit/outbound/StoreBuildSwitches.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace Brambleton::Tools {
namespace {
const auto amazonRegistration =
    Engine::Reflect<Disable_Object_Amazon>("Disable_Object_Amazon").Base<Engine::Component>();
const auto partnerRegistration =
    Engine::Reflect<Disable_Object_Partner>("Disable_Object_Partner").Base<Engine::Component>();
} // namespace

void Disable_Object_Partner::Awake() {
    Engine::Destroy(gameObject());
}

} // namespace Brambleton::Tools
