/*
 * Maps each template name to the live controllers that share it. Controllers join and leave
 * through Register and Unregister, and selectors ask for a name and then its instances. The
 * methods that use the map first call EnsureBuilt, so callers need no set-up step.
 */
#include "toolkit/interaction/InteractablePrefab.hpp"

#include "toolkit/core/extensions/IsNull.hpp"
#include "toolkit/interaction/InteractionController.hpp"

#include "engine/data/Reflect.hpp"

#include <algorithm>

namespace Brambleton::Tools {

// Empty template slots add no key, and templates sharing a name share one key. Keys start with no
// instances, so a controller is listed again only by registering again.
void InteractablePrefab::Init() {
    keyValuePairs.emplace();
    for (const Engine::Ref<InteractionController>& prefab : prefabs) {
        if (const InteractionController* present = prefab.get()) {
            keyValuePairs->try_emplace(present->name());
        }
    }
}

void InteractablePrefab::EnsureBuilt() {
    // Going from 2 templates to 3 makes the counts differ, so the next lookup rebuilds the keys.
    if (!keyValuePairs || keyValuePairs->size() != prefabs.size()) {
        Init();
    }
}

void InteractablePrefab::Register(InteractionController* controller) {
    EnsureBuilt();
    if (controller == nullptr) {
        return;
    }
    // A controller whose name matches no template is left out without an error.
    const auto key = keyValuePairs->find(controller->name());
    if (key == keyValuePairs->end()) {
        return;
    }
    Instances& instances = key->second;
    // Registering the same controller twice keeps one entry, so a global fire reaches it once.
    if (std::find(instances.begin(), instances.end(), Engine::Ref<InteractionController>(controller)) ==
        instances.end()) {
        instances.emplace_back(controller);
    }
}

void InteractablePrefab::Unregister(InteractionController* controller) {
    EnsureBuilt();
    if (controller == nullptr) {
        return;
    }
    // The name must still be the one used in Register, or the instance is not found under its key.
    const auto key = keyValuePairs->find(controller->name());
    if (key != keyValuePairs->end()) {
        // By id: the controller is being destroyed and may already read as none.
        std::erase_if(key->second, [controller](const Engine::Ref<InteractionController>& instance) {
            return instance.id() == controller->id();
        });
    }
}

std::string InteractablePrefab::GetName(InteractionController* controller) {
    EnsureBuilt();
    if (controller == nullptr || !keyValuePairs->contains(controller->name())) {
        return {};
    }
    return controller->name();
}

// The pointer leads into the registry's own map, so it must not be kept across a rebuild of the
// keys.
InteractablePrefab::Instances* InteractablePrefab::GetTriggerInteraction(const std::string& name) {
    EnsureBuilt();
    const auto key = keyValuePairs->find(name);
    if (key == keyValuePairs->end()) {
        return nullptr;
    }
    std::erase_if(key->second, [](const Engine::Ref<InteractionController>& instance) {
        return Extensions::IsNull(instance);
    });
    return &key->second;
}

// Reads the template list directly, without the keys, which lets it stay const.
InteractionController* InteractablePrefab::GetPrefabInteraction(const std::string& name) const {
    for (const Engine::Ref<InteractionController>& prefab : prefabs) {
        if (InteractionController* present = prefab.get(); present != nullptr && present->name() == name) {
            return present;
        }
    }
    return nullptr;
}

std::vector<std::string> InteractablePrefab::GetNames() {
    EnsureBuilt();
    // In template order, as the keys were added.
    std::vector<std::string> names;
    for (const Engine::Ref<InteractionController>& prefab : prefabs) {
        const InteractionController* present = prefab.get();
        // Duplicate names are dropped here because the walk is over templates rather than keys.
        if (present != nullptr && std::find(names.begin(), names.end(), present->name()) == names.end()) {
            names.push_back(present->name());
        }
    }
    return names;
}

void RegisterInteractablePrefab() {
    Engine::Reflect<InteractablePrefab>("InteractablePrefab")
        .Base<ScriptableOverrideBase>()
        .Field("prefabs", &InteractablePrefab::prefabs);
}

} // namespace Brambleton::Tools
