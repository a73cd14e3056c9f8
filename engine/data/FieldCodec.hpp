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

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

using Json = nlohmann::json;

// The JSON work itself lives in FieldCodec.cpp: these templates only route each field type to it, so the
// many files that register types do not each compile the JSON library.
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

// "expected <what>, got <type> <text>", for every reader's type errors.
Error TypeMismatch(const char* expected, const Json& data);
// A field of a type that has no reader.
Error NoReaderFor(const std::type_info& type);

Result<void> ReadValue(bool& out, const Json& data);
Result<void> ReadValue(float& out, const Json& data);
Result<void> ReadValue(double& out, const Json& data);
Result<void> ReadValue(std::string& out, const Json& data);
Result<void> ReadValue(Vector2& out, const Json& data);
Result<void> ReadValue(Vector3& out, const Json& data);
Result<void> ReadValue(Vector4& out, const Json& data);
Result<void> ReadValue(Color& out, const Json& data);
Result<void> ReadValue(Rect& out, const Json& data);
Result<void> ReadValue(Quaternion& out, const Json& data);
// Any whole number within [min, max].
Result<long long> ReadInteger(const Json& data, long long min, long long max);
Result<std::int64_t> ReadEnum(std::type_index type, const Json& data);

// A list's length, or an error when the data is not a list (of `expected` entries, when that is not 0).
Result<std::size_t> ListSize(const Json& data, std::size_t expected);
const Json& ListEntry(const Json& data, std::size_t index);

// How a reference is written: null, an asset path, or a path to an object of the same file.
struct ReferenceText {
    enum class Kind { None, Asset, ObjectPath } kind = Kind::None;
    std::string path;
};
// An untagged string names an asset when the target type cannot live in a scene.
Result<ReferenceText> ReadReference(const Json& data, bool targetLivesInScenes);

Result<void> ReadRecord(const TypeInfo& type, void* record, const Json& data, LoadContext& context);
void CopyRecord(const TypeInfo& type, const void* from, void* to, CopyContext& context);
Result<void> ReadPersistentCalls(std::vector<PersistentCall>& calls, ValueKind dynamicKind, const Json& data,
                                 LoadContext& context);
void CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                         CopyContext& context);
// Resolves a reference read from data: an object path of the file, or an asset.
Result<Object*> ResolveObjectPath(std::string_view path, LoadContext& context);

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

// The length a fixed array must have; 0 for lists of any length.
template <typename T>
constexpr std::size_t FixedSize() {
    if constexpr (IsArray<T>::value) {
        return std::tuple_size_v<T>;
    } else {
        return 0;
    }
}

template <typename T>
constexpr bool IsPlainValue =
    std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
    std::is_same_v<T, Color> || std::is_same_v<T, Rect> || std::is_same_v<T, Quaternion>;

} // namespace Codec

template <typename T>
Result<void> ReadField(T& out, const Json& data, LoadContext& context) {
    using namespace Codec;
    if constexpr (IsPlainValue<T>) {
        return ReadValue(out, data);
    } else if constexpr (std::is_enum_v<T>) {
        Result<std::int64_t> value = ReadEnum(std::type_index(typeid(T)), data);
        if (!value) {
            return Fail(value.error());
        }
        out = static_cast<T>(*value);
    } else if constexpr (std::is_integral_v<T>) {
        Result<long long> value = ReadInteger(data, static_cast<long long>(std::numeric_limits<T>::min()),
                                              static_cast<long long>(std::numeric_limits<T>::max()));
        if (!value) {
            return Fail(value.error());
        }
        out = static_cast<T>(*value);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        Result<std::size_t> size = ListSize(data, FixedSize<T>());
        if (!size) {
            return Fail(size.error());
        }
        if constexpr (IsVector<T>::value) {
            out.clear();
            out.resize(*size);
        }
        for (std::size_t index = 0; index < *size; ++index) {
            if (Result<void> read = ReadField(out[index], ListEntry(data, index), context); !read) {
                return Fail("[" + std::to_string(index) + "]: " + read.error());
            }
        }
    } else if constexpr (IsRef<T>::value) {
        using Target = std::remove_cvref_t<decltype(*out.get())>;
        constexpr bool livesInScenes =
            std::is_base_of_v<GameObject, Target> || std::is_base_of_v<Component, Target>;
        Result<ReferenceText> reference = ReadReference(data, livesInScenes);
        if (!reference) {
            return Fail(reference.error());
        }
        if (reference->kind == ReferenceText::Kind::None) {
            out = nullptr;
        } else if (reference->kind == ReferenceText::Kind::Asset) {
            Result<Object*> asset = context.LoadAsset(reference->path);
            if (!asset) {
                return Fail(asset.error());
            }
            out = Narrow<Target>(*asset);
            if (out.get() == nullptr) {
                return Fail("the asset '" + reference->path + "' is not a " + TypeNameOf<Target>());
            }
        } else {
            // Objects of this file may not exist yet: resolve once they all do.
            context.fixups.push_back(
                [&out, path = reference->path, where = context.objectPath, &context]() -> Result<void> {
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
        }
    } else if constexpr (IsEvent<T>::value) {
        return ReadPersistentCalls(out.persistent, DynamicKind<T>(), data, context);
    } else {
        const TypeInfo* type = TypeOf<T>();
        if (type == nullptr) {
            return NoReaderFor(typeid(T));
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
