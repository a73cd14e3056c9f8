#include "toolkit/core/platform/DevelopmentOnly.hpp"

#include "toolkit/core/platform/PlatformIdentifier.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace Brambleton::Tools {

void DevelopmentOnly::Awake() {
    if (PlatformIdentifier::IsDevelopmentBuild()) {
        Engine::Destroy(this);
    } else {
        Engine::Destroy(gameObject());
    }
}

void RegisterDevelopmentOnly() {
    Engine::Reflect<DevelopmentOnly>("DevelopmentOnly").Base<Engine::Component>();
}

} // namespace Brambleton::Tools
