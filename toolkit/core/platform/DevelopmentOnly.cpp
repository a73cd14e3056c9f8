/*
 * Decides once, in Awake, what to destroy. The development flag starts out false, so the
 * application has to set it before these objects wake for them to stay.
 */
#include "toolkit/core/platform/DevelopmentOnly.hpp"

#include "toolkit/core/platform/PlatformIdentifier.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration = Engine::Reflect<DevelopmentOnly>("DevelopmentOnly").Base<Engine::Component>();
} // namespace

void DevelopmentOnly::Awake() {
    if (PlatformIdentifier::IsDevelopmentBuild()) {
        Engine::Destroy(this);
    } else {
        Engine::Destroy(gameObject());
    }
}

} // namespace Brambleton::Tools
