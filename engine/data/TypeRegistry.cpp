/*
 * Holds the registered types and finds them by name or by C++ type. byName_ owns the accepted
 * entries, byType_ points at them, and refused_ keeps the rejected ones alive. SendMessage uses
 * the entries to call a method by name on a GameObject's components.
 */
#include "engine/data/TypeRegistry.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {

// A local static is built on first use, so registrations that run during static initialization
// find it ready in whatever order they come.
TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    TypeInfo& added = *type;
    if (const auto taken = byName_.find(type->name()); taken != byName_.end()) {
        conflicts_.push_back("The type name '" + type->name() + "' is registered by " +
                             taken->second->cppType().name() + " and again by " + type->cppType().name() +
                             "; the second is refused");
        // Kept because the Reflect chain goes on writing to the entry; Find and ForEachType do not
        // see it.
        refused_.push_back(std::move(type));
        return added;
    }
    byType_[type->cppType()] = &added;
    // std::move only casts here, so the key is still read from a valid pointer.
    byName_[type->name()] = std::move(type);
    return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName_.find(std::string(name));
    return found != byName_.end() ? found->second.get() : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto found = byType_.find(type);
    return found != byType_.end() ? found->second : nullptr;
}

void TypeRegistry::ForEachType(const std::function<void(const TypeInfo&)>& visit) const {
    for (const auto& [name, type] : byName_) {
        visit(*type);
    }
}

bool TypeRegistry::SendMessage(GameObject& target, std::string_view method, const Value& argument) {
    bool called = false;
    // Indexing: a called method may add components.
    for (std::size_t index = 0; index < target.components().size(); ++index) {
        Component& component = *target.components()[index];
        const TypeInfo* type = component.typeInfo();
        const MethodInfo* found = type != nullptr ? type->FindMethod(method) : nullptr;
        // Disabled components are skipped and do not count as called.
        if (found != nullptr && component.enabled()) {
            found->invoke(component, argument);
            called = true;
        }
    }
    return called;
}

// The type_info converts to a type_index, which picks that overload of Find.
const TypeInfo* FindTypeInfo(const std::type_info& type) {
    return TypeRegistry::Instance().Find(type);
}

} // namespace Engine
