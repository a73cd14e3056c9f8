/*
 * Keeps the registered types in one process-wide table, found by name or by C++ type, and calls
 * their methods on components by name. A clash does not stop Add or AddField: they write a line
 * into conflicts_, and Check turns the collected lines into one error. Check therefore belongs
 * after all registration, since it sees only the clashes recorded so far.
 */
#include "engine/data/TypeRegistry.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {
namespace {

// The C++ name as the source spells it ("Engine::Camera"), or the compiler's own when it cannot say.
std::string SourceName(std::type_index type) {
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter, and sets
    // status to 0 on success.
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable != nullptr ? std::string(readable.get()) : std::string(type.name());
}

} // namespace

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    // Moving the unique_ptr does not move the TypeInfo, so this reference stays good on both paths
    // below.
    TypeInfo& added = *type;
    if (const auto taken = byName_.find(type->name()); taken != byName_.end()) {
        conflicts_.push_back("The type name '" + type->name() + "' is registered by " +
                             SourceName(taken->second->cppType()) + " and again by " +
                             SourceName(type->cppType()) + "; the second is refused");
        refused_.push_back(std::move(type));
        return added;
    }
    // byType_ only borrows the record; byName_ owns it.
    byType_[type->cppType()] = &added;
    byName_[type->name()] = std::move(type);
    return added;
}

// Only the type's own fields are compared, not those of its base.
void TypeRegistry::AddField(TypeInfo& type, FieldInfo field) {
    for (const FieldInfo& existing : type.fields) {
        if (existing.name == field.name) {
            conflicts_.push_back("The type '" + type.name() + "' (" + SourceName(type.cppType()) +
                                 ") registers the field '" + field.name + "' twice; the second is refused");
            return;
        }
    }
    type.fields.push_back(std::move(field));
}

Result<void> TypeRegistry::Check() const {
    if (conflicts_.empty()) {
        return {};
    }
    std::string message = "the program registers a name twice:";
    for (const std::string& conflict : conflicts_) {
        message += "\n  " + conflict;
    }
    return Fail(message);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName_.find(std::string(name));
    return found != byName_.end() ? found->second.get() : nullptr;
}

// Matches the exact type: an unregistered class derived from a registered one gives null.
const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto found = byType_.find(type);
    return found != byType_.end() ? found->second : nullptr;
}

// visit must not register types, as an insertion may rehash the map being walked.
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
        // Disabled components are passed over, so the result is false when only disabled ones have
        // the method.
        if (found != nullptr && component.enabled()) {
            found->invoke(component, argument);
            called = true;
        }
    }
    return called;
}

const TypeInfo* FindTypeInfo(const std::type_info& type) {
    return TypeRegistry::Instance().Find(type);
}

} // namespace Engine
