#pragma once
// Base of plain-object singletons: `T::Instance()` gives the T of the current environment, made with its
// parameterless constructor on first use. The environment owns it: a pointer to it is good until the
// environment closes.

#include "toolkit/core/singleton/IEnvironmentObject.hpp"
#include "toolkit/core/singleton/ManagedEnvironment.hpp"

#include <memory>
#include <mutex>
#include <typeindex>

namespace Brambleton::Tools {

template <typename T>
class Singleton : public IEnvironmentObject {
public:
    static T* Instance();

    // Called once, after the object was registered.
    virtual void Init() {}
    virtual void Deinit() {}
    void OnClose() override { Deinit(); }

private:
    static inline std::recursive_mutex _lock;
};

template <typename T>
T* Singleton<T>::Instance() {
    const std::lock_guard guard(_lock);
    ManagedEnvironment& registry = ManagedEnvironment::Instance();
    const std::type_index type(typeid(T));
    if (registry.Get(type) == nullptr) {
        registry.Set(type, std::make_unique<T>());
        if (auto* made = dynamic_cast<T*>(registry.Get(type))) {
            made->Init();
        }
    }
    return dynamic_cast<T*>(registry.Get(type));
}

} // namespace Brambleton::Tools
