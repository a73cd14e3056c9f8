#pragma once
// What the engine knows of a registered type: its name, base, how to make one, its data fields and the
// methods that data (scene-wired events, animation events, timeline signals) may call.

#include "engine/core/Result.hpp"
#include "engine/data/Value.hpp"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class Object;
struct LoadContext;
struct CopyContext;

struct FieldInfo {
    std::string name;
    std::function<Result<void>(void* owner, const nlohmann::json& data, LoadContext& context)> read;
    std::function<void(const void* from, void* to, CopyContext& context)> copy;
};

struct MethodInfo {
    std::string name;
    ValueKind argument = ValueKind::None;
    std::function<void(Object& target, const Value& argument)> invoke;
};

class TypeInfo {
public:
    enum class Kind : std::uint8_t { Component, Asset, Record, Object };

    TypeInfo(std::string name, Kind kind, std::type_index cppType);

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    std::type_index cppType() const { return cppType_; }
    const TypeInfo* base() const;
    std::uint8_t hooks() const { return hooks_; }
    bool IsA(const TypeInfo& other) const;

    std::unique_ptr<Component> CreateComponent() const;
    std::unique_ptr<Object> CreateAsset() const;

    // Fields and methods of this type and its bases, the base's first.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;

    // Filled by Reflect<T> at registration.
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<Object>()> createAsset;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::type_index baseType;
    std::uint8_t hooks_ = 0;

private:
    std::string name_;
    Kind kind_;
    std::type_index cppType_;
};

} // namespace Engine
