#pragma once
// Every registered type, by name and by C++ type. A source file registers its types in one function
// named after it, which its layer's list (engine/RegisterEngine.cpp, toolkit/RegisterToolkit.cpp,
// game/RegisterGame.cpp) calls at start:
//
//   void RegisterSpinner() {
//       Engine::Reflect<Spinner>("Spinner")
//           .Base<Engine::Component>()
//           .Field("speed", &Spinner::speed)
//           .Method("Reverse", &Spinner::Reverse);
//   }

#include "engine/core/Result.hpp"
#include "engine/data/TypeInfo.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // A type under a name already taken is refused: the first keeps the name, and the refusal is kept
    // for Conflicts(). The returned registration stays valid either way.
    TypeInfo& Add(std::unique_ptr<TypeInfo> type);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // Every registered type, in no particular order.
    void ForEachType(const std::function<void(const TypeInfo&)>& visit) const;

    // A field under a name the type already has is refused the same way.
    void AddField(TypeInfo& type, FieldInfo field);

    // One line per refused registration, naming both C++ types or the type and its field.
    const std::vector<std::string>& Conflicts() const { return conflicts_; }
    // Every refusal in one error: a program that registered a name twice does not start.
    Result<void> Check() const;

    // Calls the named method on every component of the object whose type has it; false when none has.
    static bool SendMessage(GameObject& target, std::string_view method, const Value& argument);

private:
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::vector<std::unique_ptr<TypeInfo>> refused_;
    std::vector<std::string> conflicts_;
};

template <typename T>
const TypeInfo* TypeOf() {
    return TypeRegistry::Instance().Find(std::type_index(typeid(T)));
}

} // namespace Engine
