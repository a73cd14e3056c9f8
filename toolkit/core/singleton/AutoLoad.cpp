#include "toolkit/core/singleton/AutoLoad.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace Brambleton::Tools {

Engine::GameObject* AutoLoad::Deactivated(Engine::GameObject& original) {
    original.SetActive(false);
    return Engine::Instantiate(original, Engine::Vector3{}, Engine::Quaternion::identity());
}

void AutoLoad::FailSideLoad(Engine::GameObject& original, Engine::GameObject& copy, bool wasActive) {
    // Unlike the bare failure, the template gets its state back and the useless copy goes, so one bad entry
    // does not leave a shared template switched off.
    original.SetActive(wasActive);
    Engine::Destroy(&copy);
    throw SideLoadError("Failed to instantiate Object " + original.name());
}

void RegisterAutoLoad() {
    Engine::Reflect<AutoLoad>("AutoLoad")
        .Base<ScriptableOverrideBase>()
        .Field("resources", &AutoLoad::resources);
}

} // namespace Brambleton::Tools
