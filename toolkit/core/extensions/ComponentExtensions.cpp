/*
 * Copies registered fields between components of one dynamic type. AddComponent looks up the
 * source's registered type, has the object create a component of it, then hands both to GetCopyOf,
 * which runs each field's copy operation.
 */
#include "toolkit/core/extensions/ComponentExtensions.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/LoadContext.hpp"
#include "engine/data/TypeRegistry.hpp"

#include <typeindex>

namespace Brambleton::Tools::Extensions {
namespace {

// typeid on a reference yields the dynamic type, so a component passed as its base class is still
// found under its most derived one.
const Engine::TypeInfo* RegisteredTypeOf(const Engine::Component& component) {
    return Engine::TypeRegistry::Instance().Find(std::type_index(typeid(component)));
}

} // namespace

Engine::Result<Engine::Component*> GetCopyOf(Engine::Component& obj, const Engine::Component& other) {
    // The match must be exact, because one type's field operations run on both objects; a base and
    // its derived type are refused too.
    if (typeid(obj) != typeid(other)) {
        return Engine::Fail("Type not compatible Exception");
    }
    const Engine::TypeInfo* type = RegisteredTypeOf(obj);
    if (type == nullptr) {
        return Engine::Fail(std::string("GetCopyOf: ") + typeid(obj).name() + " is not a registered type");
    }
    // No remapping: references keep pointing where the original's do.
    Engine::CopyContext context;
    type->ForEachField([&](const Engine::FieldInfo& field) {
        if (!field.copy) {
            Engine::Log::Warning("Can't resolve property : " + field.name + " of t");
            return;
        }
        field.copy(&other, &obj, context);
    });
    return &obj;
}

Engine::Component* AddComponent(Engine::GameObject& obj, const Engine::Component& component) {
    const Engine::TypeInfo* type = RegisteredTypeOf(component);
    Engine::Component* added = type != nullptr ? obj.AddComponent(*type) : nullptr;
    if (added == nullptr) {
        Engine::Log::Error(std::string("AddComponent: cannot add a ") + typeid(component).name() + " to " +
                           obj.name());
        return nullptr;
    }
    // A failed copy is only logged: the new component stays on the object and is still returned.
    if (Engine::Result<Engine::Component*> copied = GetCopyOf(*added, component); !copied) {
        Engine::Log::Error("AddComponent: " + copied.error());
    }
    return added;
}

} // namespace Brambleton::Tools::Extensions
