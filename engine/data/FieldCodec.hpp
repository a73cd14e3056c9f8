#pragma once
// How each kind of field is read from JSON and copied by instantiation. Numbers, bools, strings,
// enumerations (by name or value), vectors and colours (arrays of numbers), rotations (Euler degrees or
// x, y, z, w), lists, fixed arrays, registered records, references to objects (by path in the same file)
// and assets (by path, or {"asset": path}), and scene-wired events.

#include "engine/core/Ref.hpp"
#include "engine/data/EnumNames.hpp"
#include "engine/data/Event.hpp"
#include "engine/data/LoadContext.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/math/Vector4.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

using Json = nlohmann::json;

namespace Codec {

template <typename T>
struct IsVector : std::false_type {};
template <typename E>
struct IsVector<std::vector<E>> : std::true_type {};
template <typename T>
struct IsArray : std::false_type {};
template <typename E, std::size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
struct IsEvent : std::false_type {};
template <typename... A>
struct IsEvent<Event<A...>> : std::true_type {};

Error TypeMismatch(const char* expected, const Json& data);
Result<void> ReadFloats(float* out, std::size_t count, const Json& data);
Result<std::int64_t> ReadEnum(std::type_index type, const Json& data);
Result<void> ReadRecord(const TypeInfo& type, void* record, const Json& data, LoadContext& context);
void CopyRecord(const TypeInfo& type, const void* from, void* to, CopyContext& context);
Result<void> ReadPersistentCalls(std::vector<PersistentCall>& calls, ValueKind dynamicKind, const Json& data,
                                 LoadContext& context);
void CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                         CopyContext& context);
// Resolves a reference read from data: an object path of the file, or an asset.
Result<Object*> ResolveObjectPath(std::string_view path, LoadContext& context);
bool IsAssetReference(const Json& data);
std::string AssetPathOf(const Json& data);

template <typename T>
constexpr ValueKind DynamicKind() {
    if constexpr (std::is_same_v<T, Event<>>) {
        return ValueKind::None;
    } else if constexpr (std::is_same_v<T, Event<bool>>) {
        return ValueKind::Bool;
    } else if constexpr (std::is_same_v<T, Event<int>>) {
        return ValueKind::Int;
    } else if constexpr (std::is_same_v<T, Event<float>>) {
        return ValueKind::Float;
    } else if constexpr (std::is_same_v<T, Event<std::string>>) {
        return ValueKind::String;
    } else {
        return ValueKind::Object;
    }
}

template <typename T>
std::string TypeNameOf() {
    const TypeInfo* type = TypeOf<T>();
    return type != nullptr ? type->name() : typeid(T).name();
}

// The object a reference of type Ref<T> points at, taken from a resolved object or template root.
template <typename T>
T* Narrow(Object* object) {
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* direct = dynamic_cast<T*>(object)) {
            return direct;
        }
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            return gameObject->GetComponent<T>();
        }
        return nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

} // namespace Codec

template <typename T>
Result<void> ReadField(T& out, const Json& data, LoadContext& context) {
    using namespace Codec;
    if constexpr (std::is_same_v<T, bool>) {
        if (!data.is_boolean()) {
            return TypeMismatch("a bool", data);
        }
        out = data.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        Result<std::int64_t> value = ReadEnum(std::type_index(typeid(T)), data);
        if (!value) {
            return Fail(value.error());
        }
        out = static_cast<T>(*value);
    } else if constexpr (std::is_integral_v<T>) {
        if (!data.is_number_integer()) {
            return TypeMismatch("an integer", data);
        }
        out = data.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!data.is_number()) {
            return TypeMismatch("a number", data);
        }
        out = data.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!data.is_string()) {
            return TypeMismatch("a string", data);
        }
        out = data.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                         std::is_same_v<T, Vector4>) {
        return ReadFloats(&out.x, sizeof(T) / sizeof(float), data);
    } else if constexpr (std::is_same_v<T, Color>) {
        if (data.is_array() && data.size() == 3) {
            out.a = 1;
            return ReadFloats(&out.r, 3, data);
        }
        return ReadFloats(&out.r, 4, data);
    } else if constexpr (std::is_same_v<T, Rect>) {
        return ReadFloats(&out.x, 4, data);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        if (data.is_array() && data.size() == 3) {
            Vector3 euler;
            if (Result<void> read = ReadFloats(&euler.x, 3, data); !read) {
                return read;
            }
            out = Quaternion::Euler(euler);
            return {};
        }
        return ReadFloats(&out.x, 4, data);
    } else if constexpr (IsVector<T>::value) {
        if (!data.is_array()) {
            return TypeMismatch("a list", data);
        }
        out.clear();
        out.resize(data.size());
        for (std::size_t index = 0; index < data.size(); ++index) {
            if (Result<void> read = ReadField(out[index], data[index], context); !read) {
                return Fail("[" + std::to_string(index) + "]: " + read.error());
            }
        }
    } else if constexpr (IsArray<T>::value) {
        if (!data.is_array() || data.size() != out.size()) {
            return TypeMismatch(("a list of " + std::to_string(out.size())).c_str(), data);
        }
        for (std::size_t index = 0; index < out.size(); ++index) {
            if (Result<void> read = ReadField(out[index], data[index], context); !read) {
                return Fail("[" + std::to_string(index) + "]: " + read.error());
            }
        }
    } else if constexpr (IsRef<T>::value) {
        using Target = std::remove_cvref_t<decltype(*out.get())>;
        if (data.is_null()) {
            out = nullptr;
            return {};
        }
        if (IsAssetReference(data) || (data.is_string() && !std::is_base_of_v<GameObject, Target> &&
                                       !std::is_base_of_v<Component, Target>)) {
            Result<Object*> asset = context.LoadAsset(AssetPathOf(data));
            if (!asset) {
                return Fail(asset.error());
            }
            out = Narrow<Target>(*asset);
            if (out.get() == nullptr) {
                return Fail("the asset '" + AssetPathOf(data) + "' is not a " + typeid(Target).name());
            }
            return {};
        }
        if (!data.is_string()) {
            return TypeMismatch("an object path, an {\"asset\": path} or null", data);
        }
        // Objects of this file may not exist yet: resolve once they all do.
        const std::string path = data.get<std::string>();
        const std::string where = context.objectPath;
        context.fixups.push_back([&out, path, where, &context]() -> Result<void> {
            Result<Object*> found = ResolveObjectPath(path, context);
            if (!found) {
                return Fail(where + ": " + found.error());
            }
            out = Narrow<Target>(*found);
            if (out.get() == nullptr) {
                return Fail(where + ": '" + path + "' has no " + TypeNameOf<Target>());
            }
            return {};
        });
    } else if constexpr (IsEvent<T>::value) {
        return ReadPersistentCalls(out.persistent, DynamicKind<T>(), data, context);
    } else {
        const TypeInfo* type = TypeOf<T>();
        if (type == nullptr) {
            return Fail(std::string("no reader for field type ") + typeid(T).name());
        }
        return ReadRecord(*type, &out, data, context);
    }
    return {};
}

template <typename T>
void CopyField(const T& from, T& to, CopyContext& context) {
    using namespace Codec;
    if constexpr (IsVector<T>::value) {
        to.resize(from.size());
        for (std::size_t index = 0; index < from.size(); ++index) {
            CopyField(from[index], to[index], context);
        }
    } else if constexpr (IsArray<T>::value) {
        for (std::size_t index = 0; index < from.size(); ++index) {
            CopyField(from[index], to[index], context);
        }
    } else if constexpr (IsRef<T>::value) {
        using Target = std::remove_cvref_t<decltype(*from.get())>;
        to = dynamic_cast<Target*>(context.Map(from.get()));
    } else if constexpr (IsEvent<T>::value) {
        CopyPersistentCalls(from.persistent, to.persistent, context);
    } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
        // Registered records are copied field by field, so references inside them are remapped.
        if (const TypeInfo* type = TypeOf<T>(); type != nullptr && type->kind() == TypeInfo::Kind::Record) {
            CopyRecord(*type, &from, &to, context);
        } else {
            to = from;
        }
    } else {
        to = from;
    }
}

} // namespace Engine
