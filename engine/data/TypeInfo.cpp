/*
 * Answers questions about a registered type by walking from it up through its bases. Each step
 * goes through base(), which asks the registry for the parent, so a walk ends at a type without a
 * base or at one whose base is not registered. Lookups run from the derived type upwards, while
 * ForEachField runs from the topmost base down.
 */
#include "engine/data/TypeInfo.hpp"

#include "engine/core/Object.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

// A baseType equal to the type itself means there is no base.
TypeInfo::TypeInfo(std::string name, Kind kind, std::type_index cppType)
    : baseType(cppType), name_(std::move(name)), kind_(kind), cppType_(cppType) {}

const TypeInfo* TypeInfo::base() const {
    // Bases are looked up late: registration order across files is not known.
    return baseType == cppType_ ? nullptr : TypeRegistry::Instance().Find(baseType);
}

// Compares entries by address; a type counts as its own kind.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base()) {
        if (type == &other) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const {
    return createComponent ? createComponent() : nullptr;
}

std::unique_ptr<Object> TypeInfo::CreateAsset() const {
    return createAsset ? createAsset() : nullptr;
}

// The nearest type wins: a field here hides one of the same name in a base, though ForEachField
// visits both.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base()) {
        for (const FieldInfo& field : type->fields) {
            if (field.name == name) {
                return &field;
            }
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base()) {
        for (const MethodInfo& method : type->methods) {
            if (method.name == name) {
                return &method;
            }
        }
    }
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
    if (const TypeInfo* parent = base()) {
        parent->ForEachField(visit);
    }
    for (const FieldInfo& field : fields) {
        visit(field);
    }
}

} // namespace Engine
