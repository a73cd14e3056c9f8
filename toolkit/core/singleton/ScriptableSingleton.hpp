#pragma once
// Base of data-asset singletons: `T::Instance()` gives the asset found under content/Resources at the
// type's simple name, or a new empty one, registered in the current environment.

#include "toolkit/core/singleton/IEnvironmentObject.hpp"
#include "toolkit/core/singleton/ManagedEnvironment.hpp"
#include "toolkit/core/singleton/TypeName.hpp"

#include "engine/data/DataAsset.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/Lifecycle.hpp"

#include <memory>
#include <mutex>
#include <typeindex>

namespace Brambleton::Tools {

template <typename T>
class ScriptableSingleton : public Engine::DataAsset, public IEnvironmentObject {
public:
    static T* Instance();

    // Called after each registration, when the asset was loaded (Load) or made empty (Create) first.
    virtual void Init() {}
    virtual void Create() {}
    virtual void Load() {}
    // Its environment closed or replaced it: destroys the asset, so the next registration loads it afresh.
    void OnClose() override { Engine::Destroy(this); }

private:
    static T* CreateEmpty();

    static inline std::recursive_mutex _lock;
};

template <typename T>
T* ScriptableSingleton<T>::Instance() {
    const std::lock_guard guard(_lock);
    ManagedEnvironment& registry = ManagedEnvironment::Instance();
    const std::type_index type(typeid(T));
    if (registry.Get(type) == nullptr) {
        if (T* loaded = Engine::Resources::Load<T>(SimpleTypeName(type))) {
            registry.Set(type, *loaded);
            loaded->Load();
        } else {
            T* made = CreateEmpty();
            registry.Set(type, *made);
            made->Create();
        }
        if (auto* registered = dynamic_cast<T*>(registry.Get(type))) {
            registered->Init();
        }
    }
    return dynamic_cast<T*>(registry.Get(type));
}

template <typename T>
T* ScriptableSingleton<T>::CreateEmpty() {
    auto owned = std::make_unique<T>();
    T* made = owned.get();
    made->SetTypeInfo(Engine::TypeOf<T>());
    made->SetName(SimpleTypeName(typeid(T)));
    Engine::AssetStore::Current().Adopt(std::move(owned));
    return made;
}

} // namespace Brambleton::Tools
