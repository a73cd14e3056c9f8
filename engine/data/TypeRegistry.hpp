#pragma once
// Every registered type, by name and by C++ type. Types register themselves beside their definition:
//
//   namespace {
//   const auto registration = Engine::Reflect<Spinner>("Spinner")
//       .Base<Engine::Component>()
//       .Field("speed", &Spinner::speed)
//       .Method("Reverse", &Spinner::Reverse);
//   }

#include "engine/data/TypeInfo.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Engine {

class GameObject;

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    TypeInfo& Add(std::unique_ptr<TypeInfo> type);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // Every registered type, in no particular order.
    void ForEachType(const std::function<void(const TypeInfo&)>& visit) const;

    // Calls the named method on every component of the object whose type has it; false when none has.
    static bool SendMessage(GameObject& target, std::string_view method, const Value& argument);

private:
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <typename T>
const TypeInfo* TypeOf() {
    return TypeRegistry::Instance().Find(std::type_index(typeid(T)));
}

} // namespace Engine
