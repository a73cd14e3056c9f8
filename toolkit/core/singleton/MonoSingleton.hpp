#pragma once
// Base of component singletons: `T::Instance()` finds or makes the one T of the current environment.
//
//   class Exit : public MonoSingleton<Exit> { void Init() override; ... };
//   Exit* exit = Exit::Instance(); // null only while the engine shuts down

#include "toolkit/core/singleton/AutoLoad.hpp"
#include "toolkit/core/singleton/ManagedEnvironment.hpp"
#include "toolkit/core/singleton/MonoSingletonBase.hpp"
#include "toolkit/core/singleton/TypeName.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"

#include <mutex>
#include <typeindex>

namespace Brambleton::Tools {

template <typename T>
class MonoSingleton : public MonoSingletonBase {
public:
    static T* Instance() { return GetInstance(); }

    // The live T of the current environment. When there is none (and the engine is not shutting down),
    // adopts the first active unclaimed T in the loaded scenes, else makes one from an AutoLoad template,
    // else adds a T to a new scene object; the adopted object is initialised once.
    static T* GetInstance();
    static T* AutoLoader() { return AutoLoad::GetItem<T>(); }
    // The live T of the current environment, else the first active unclaimed T in the loaded scenes
    // (adopted), else null: for callers that can do without the service and must not bring one into being.
    static T* TryGetInstance();

private:
    // True when the environment has a live T, after adopting the first active unclaimed one if need be.
    static bool RegisteredOrAdopted(ManagedEnvironment& registry, std::type_index type);
    static T* FindUnclaimed();
    static T* CreateBare();

    // Recursive: a singleton's Init may ask for another singleton, or for this one.
    static inline std::recursive_mutex _lock;
};

template <typename T>
T* MonoSingleton<T>::GetInstance() {
    const std::lock_guard guard(_lock);
    ManagedEnvironment& registry = ManagedEnvironment::Instance();
    const std::type_index type(typeid(T));
    if (!IsQuitting() && !RegisteredOrAdopted(registry, type)) {
        T* chosen = AutoLoader();
        if (chosen == nullptr) {
            chosen = CreateBare();
            registry.Set(type, *chosen);
        }
        chosen->Adopt();
    }
    return dynamic_cast<T*>(registry.Get(type));
}

template <typename T>
T* MonoSingleton<T>::TryGetInstance() {
    const std::lock_guard guard(_lock);
    ManagedEnvironment& registry = ManagedEnvironment::Instance();
    const std::type_index type(typeid(T));
    if (!IsQuitting()) {
        RegisteredOrAdopted(registry, type);
    }
    return dynamic_cast<T*>(registry.Get(type));
}

template <typename T>
bool MonoSingleton<T>::RegisteredOrAdopted(ManagedEnvironment& registry, std::type_index type) {
    if (registry.Get(type) != nullptr) {
        return true;
    }
    T* unclaimed = FindUnclaimed();
    if (unclaimed == nullptr) {
        return false;
    }
    registry.Set(type, *unclaimed);
    unclaimed->Adopt();
    return true;
}

template <typename T>
T* MonoSingleton<T>::FindUnclaimed() {
    for (T* candidate : Engine::SceneManager::Current().FindObjectsOfType<T>()) {
        if (!candidate->IsManaged()) {
            return candidate;
        }
    }
    return nullptr;
}

template <typename T>
T* MonoSingleton<T>::CreateBare() {
    return Engine::GameObject::Create(TypeName(typeid(T)))->template AddComponent<T>();
}

} // namespace Brambleton::Tools
