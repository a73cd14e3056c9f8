#pragma once
// A list of templates of component singletons: when a singleton is first asked for and none is in the
// scenes, it is made from the first template here that carries it.

#include "toolkit/core/override/ScriptableOverride.hpp"
#include "toolkit/core/singleton/ManagedEnvironment.hpp"

#include "engine/data/Instantiate.hpp"
#include "engine/scene/GameObject.hpp"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Brambleton::Tools {

// A side-loaded template whose copy lacks the asked-for component.
class SideLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Several may exist (one per product or variant); they are searched in load order.
class AutoLoad : public ScriptableOverride<AutoLoad> {
public:
    // Templates whose root carries a component singleton.
    std::vector<Engine::Ref<Engine::GameObject>> resources;

    // The T made from the first AutoLoad asset that has a template for it, or null.
    template <typename T>
    static T* GetItem();
    // The T made from the first of this asset's templates whose root carries a T, or null.
    template <typename T>
    T* GetItemLocal() const;
    // Instantiates the template at the origin, registers its T in the current environment while the copy
    // is still inactive (so its own start-up finds itself registered), then gives the copy the template's
    // active state. Null for a missing template; throws SideLoadError when the copy has no T.
    template <typename T>
    static T* SideLoad(Engine::GameObject* original);

private:
    static Engine::GameObject* Deactivated(Engine::GameObject& original);
    [[noreturn]] static void FailSideLoad(Engine::GameObject& original, Engine::GameObject& copy,
                                          bool wasActive);
};

template <typename T>
T* AutoLoad::GetItem() {
    for (const AutoLoad* data : GetDatas()) {
        if (T* item = data->GetItemLocal<T>()) {
            return item;
        }
    }
    return nullptr;
}

template <typename T>
T* AutoLoad::GetItemLocal() const {
    for (const Engine::Ref<Engine::GameObject>& original : resources) {
        if (original != nullptr && original->GetComponent<T>() != nullptr) {
            return SideLoad<T>(original.get());
        }
    }
    return nullptr;
}

template <typename T>
T* AutoLoad::SideLoad(Engine::GameObject* original) {
    if (original == nullptr) {
        return nullptr;
    }
    const bool wasActive = original->activeSelf();
    Engine::GameObject* copy = Deactivated(*original);
    T* item = copy->GetComponent<T>();
    if (item == nullptr) {
        FailSideLoad(*original, *copy, wasActive);
    }
    ManagedEnvironment::Instance().Set(std::type_index(typeid(T)), *item);
    original->SetActive(wasActive);
    copy->SetActive(wasActive);
    return item;
}

} // namespace Brambleton::Tools
