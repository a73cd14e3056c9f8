/*
 * Turns JSON into field values and reports a misfit as a message that callers prefix with a key or
 * index, as in "size: [1]: expected a number". ReadRecord finds the field for each key and lets
 * that field's reader do the work; the ReadValue overloads cover plain values, and
 * ReadPersistentCalls builds an event's calls. Object paths inside calls are not looked up on the
 * spot: the readers queue closures in context.fixups, which resolve them when run. The copy
 * functions carry finished values from one record to another.
 */
#include "engine/data/FieldCodec.hpp"

#include "engine/data/JsonText.hpp"
#include "engine/resources/AssetStore.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {

// A loader set on the context takes precedence over the current asset store.
Result<Object*> LoadContext::LoadAsset(std::string_view path) const {
    return assets ? assets(path) : AssetStore::Current().Load(path);
}

// Leaves out empty parts after the file: "a.json", "Menu/Play" and "color" give "a.json:
// Menu/Play: color", and without an object path "a.json: color".
std::string LoadContext::Where(std::string_view field) const {
    std::string where = file;
    if (!objectPath.empty()) {
        where += ": " + objectPath;
    }
    if (!field.empty()) {
        where += ": ";
        where += field;
    }
    return where;
}

namespace Codec {

Error TypeMismatch(const char* expected, const Json& data) {
    return Fail(std::string("expected ") + expected + ", got " + data.type_name() + " " + JsonExcerpt(data));
}

// type.name() is whatever the compiler supplies, so the text may not match the name in the source.
Error NoReaderFor(const std::type_info& type) {
    return Fail(std::string("no reader for field type ") + type.name());
}

namespace {

// Writes `count` floats in a row from `out` on. Callers pass the address of a struct's first float
// and rely on the others following it in list order. Entries are stored as they are read, so when
// [2] fails, [0] and [1] have already been overwritten.
Result<void> ReadFloats(float* out, std::size_t count, const Json& data) {
    if (!data.is_array() || data.size() != count) {
        return TypeMismatch(("a list of " + std::to_string(count) + " numbers").c_str(), data);
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (Result<void> read = ReadValue(out[index], data[index]); !read) {
            return Fail("[" + std::to_string(index) + "]: " + read.error());
        }
    }
    return {};
}

bool IsAssetReference(const Json& data) {
    return data.is_object() && data.contains("asset");
}

// Expects a string or an object with an "asset" key, because operator[] on const Json needs the
// key to exist. An "asset" that is not a string gives an empty path.
std::string AssetPathOf(const Json& data) {
    if (data.is_string()) {
        return data.get<std::string>();
    }
    const Json& path = data["asset"];
    return path.is_string() ? path.get<std::string>() : std::string();
}

} // namespace

Result<void> ReadValue(bool& out, const Json& data) {
    if (!data.is_boolean()) {
        return TypeMismatch("a bool", data);
    }
    out = data.get<bool>();
    return {};
}

Result<void> ReadValue(float& out, const Json& data) {
    if (!data.is_number()) {
        return TypeMismatch("a number", data);
    }
    const double value = data.get<double>();
    // Written as a negated <= so that NaN is refused as well. A number such as 1e39 fits a double
    // but lies beyond the largest float, about 3.4e38.
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
        return Fail("the number " + JsonExcerpt(data) + " is too large for a float");
    }
    out = static_cast<float>(value);
    return {};
}

Result<void> ReadValue(double& out, const Json& data) {
    if (!data.is_number()) {
        return TypeMismatch("a number", data);
    }
    out = data.get<double>();
    return {};
}

Result<void> ReadValue(std::string& out, const Json& data) {
    if (!data.is_string()) {
        return TypeMismatch("a string", data);
    }
    out = data.get<std::string>();
    return {};
}

Result<void> ReadValue(Vector2& out, const Json& data) {
    return ReadFloats(&out.x, 2, data);
}
Result<void> ReadValue(Vector3& out, const Json& data) {
    return ReadFloats(&out.x, 3, data);
}
Result<void> ReadValue(Vector4& out, const Json& data) {
    return ReadFloats(&out.x, 4, data);
}
Result<void> ReadValue(Rect& out, const Json& data) {
    return ReadFloats(&out.x, 4, data);
}

// Three numbers mean an opaque color: [1, 0, 0] gets alpha 1. Any other length goes to the
// four-number read, whose error then asks for 4 numbers.
Result<void> ReadValue(Color& out, const Json& data) {
    if (data.is_array() && data.size() == 3) {
        out.a = 1;
        return ReadFloats(&out.r, 3, data);
    }
    return ReadFloats(&out.r, 4, data);
}

// Three numbers are Euler angles; four are the components from x on, stored as given without
// normalizing. The angles go through a local, so a bad entry among three leaves `out` as it was.
Result<void> ReadValue(Quaternion& out, const Json& data) {
    if (data.is_array() && data.size() == 3) {
        Vector3 euler;
        if (Result<void> read = ReadFloats(&euler.x, 3, data); !read) {
            return read;
        }
        out = Quaternion::Euler(euler);
        return {};
    }
    return ReadFloats(&out.x, 4, data);
}

Result<long long> ReadInteger(const Json& data, long long min, long long max) {
    // A number written with a fraction, even 3.0, is a float to the JSON library and is refused.
    if (!data.is_number_integer()) {
        return TypeMismatch("an integer", data);
    }
    // Large unsigned values must be caught before the signed read below, where 9223372036854775808
    // would wrap to a negative number. With int limits, 3000000000 stops here, while -3000000000
    // goes on to the range check.
    if (data.is_number_unsigned() && data.get<unsigned long long>() > static_cast<unsigned long long>(max)) {
        return Fail("the integer " + data.dump() + " is too large here");
    }
    const long long value = data.get<long long>();
    if (value < min || value > max) {
        return Fail("the integer " + data.dump() + " is out of range [" + std::to_string(min) + ", " +
                    std::to_string(max) + "]");
    }
    return value;
}

// An `expected` of 0 accepts a list of any length; with 3, the list [1, 2] is refused.
Result<std::size_t> ListSize(const Json& data, std::size_t expected) {
    if (!data.is_array() || (expected != 0 && data.size() != expected)) {
        // The temporary string behind c_str() lives until the whole return expression is done, by
        // which time TypeMismatch has copied its text.
        return TypeMismatch(expected != 0 ? ("a list of " + std::to_string(expected)).c_str() : "a list",
                            data);
    }
    return data.size();
}

// The index must be below what ListSize returned, since operator[] on a const list does not check
// it.
const Json& ListEntry(const Json& data, std::size_t index) {
    return data[index];
}

// Only sorts the reference and looks nothing up. An object with "asset" is an asset whatever the
// target, but a bare string depends on it: "Menu/Play" is an object path when the target lives in
// scenes and an asset path otherwise. Null gives a default ReferenceText.
Result<ReferenceText> ReadReference(const Json& data, bool targetLivesInScenes) {
    if (data.is_null()) {
        return ReferenceText{};
    }
    if (IsAssetReference(data) || (data.is_string() && !targetLivesInScenes)) {
        return ReferenceText{ReferenceText::Kind::Asset, AssetPathOf(data)};
    }
    if (!data.is_string()) {
        return TypeMismatch("an object path, an {\"asset\": path} or null", data);
    }
    return ReferenceText{ReferenceText::Kind::ObjectPath, data.get<std::string>()};
}

// Accepts a member's value or its exact, case-sensitive name. A value must belong to a registered
// member, but if the type has no registered names, any integer passes unchecked and a name is an
// error.
Result<std::int64_t> ReadEnum(std::type_index type, const Json& data) {
    const EnumNames::Members* members = EnumNames::Find(type);
    if (data.is_number_integer()) {
        const std::int64_t value = data.get<std::int64_t>();
        if (members == nullptr) {
            return value;
        }
        for (const auto& [name, member] : *members) {
            if (member == value) {
                return value;
            }
        }
        return Fail("no enumeration member has the value " + std::to_string(value));
    }
    if (!data.is_string()) {
        return TypeMismatch("an enumeration name or value", data);
    }
    if (members == nullptr) {
        return Fail("this enumeration has no registered names; write its value");
    }
    const std::string name = data.get<std::string>();
    for (const auto& [member, value] : *members) {
        if (member == name) {
            return value;
        }
    }
    // Lists the names for the message: members Once and Loop give "known: Once, Loop".
    std::string known;
    for (const auto& [member, value] : *members) {
        known += (known.empty() ? "" : ", ") + member;
    }
    return Fail("unknown enumeration member '" + name + "' (known: " + known + ")");
}

// `record` carries no type of its own, so it must point to an instance of `type`. Fields without a
// key in the data keep the value they had, and an unknown key is an error, so a misspelled name
// can't pass unnoticed. Fields read before a failure stay changed.
Result<void> ReadRecord(const TypeInfo& type, void* record, const Json& data, LoadContext& context) {
    if (!data.is_object()) {
        return TypeMismatch(("a " + type.name() + " record").c_str(), data);
    }
    for (const auto& [key, value] : data.items()) {
        const FieldInfo* field = type.FindField(key);
        if (field == nullptr) {
            return Fail("unknown field '" + key + "' of " + type.name());
        }
        if (Result<void> read = field->read(record, value, context); !read) {
            return Fail(key + ": " + read.error());
        }
    }
    return {};
}

// Both pointers must be records of `type`, as each field's copier works on them untyped.
void CopyRecord(const TypeInfo& type, const void* from, void* to, CopyContext& context) {
    type.ForEachField([&](const FieldInfo& field) { field.copy(from, to, context); });
}

Result<Object*> ResolveObjectPath(std::string_view path, LoadContext& context) {
    // Splits at the last colon: "Menu/Play:Button" means the Button component of the object at
    // "Menu/Play", and a path without a colon means the object itself. Earlier colons stay part of
    // the object path.
    const std::size_t colon = path.rfind(':');
    const std::string_view objectPath = colon == std::string_view::npos ? path : path.substr(0, colon);
    // Without a findObject function every path fails as not found.
    GameObject* object = context.findObject ? context.findObject(objectPath) : nullptr;
    if (object == nullptr) {
        return Fail("no object at path '" + std::string(objectPath) + "'");
    }
    if (colon == std::string_view::npos) {
        return object;
    }
    const std::string typeName(path.substr(colon + 1));
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (type == nullptr) {
        return Fail("unknown type '" + typeName + "' in path '" + std::string(path) + "'");
    }
    Component* component = object->GetComponent(*type);
    if (component == nullptr) {
        return Fail("'" + std::string(objectPath) + "' has no " + typeName);
    }
    return component;
}

namespace {

// The method's declared kind picks the reader, not the JSON's own type, so call.method must be set
// first. The integer 3 given to a Float method is stored as a float, while 3.5 given to an Int
// method is refused. For a method without an argument the data is ignored.
Result<void> ReadArgument(PersistentCall& call, const Json& data, LoadContext& context) {
    const ValueKind wanted = call.method->argument;
    switch (wanted) {
    case ValueKind::None:
        return {};
    case ValueKind::Bool:
        if (!data.is_boolean()) {
            return TypeMismatch("a bool argument", data);
        }
        call.argument = data.get<bool>();
        return {};
    case ValueKind::Int: {
        Result<long long> value =
            ReadInteger(data, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (!value) {
            return Fail("argument: " + value.error());
        }
        call.argument = static_cast<int>(*value);
        return {};
    }
    case ValueKind::Float: {
        float value = 0;
        if (Result<void> read = ReadValue(value, data); !read) {
            return Fail("argument: " + read.error());
        }
        call.argument = value;
        return {};
    }
    case ValueKind::String:
        if (!data.is_string()) {
            return TypeMismatch("a string argument", data);
        }
        call.argument = data.get<std::string>();
        return {};
    case ValueKind::Object:
        if (data.is_null()) {
            // An explicit null still stores an object reference, so the argument keeps the kind
            // the method takes.
            call.argument = Ref<Object>();
            return {};
        }
        if (IsAssetReference(data)) {
            // Assets are loaded right away; only object paths wait for the fixups.
            Result<Object*> asset = context.LoadAsset(AssetPathOf(data));
            if (!asset) {
                return Fail(asset.error());
            }
            call.argument = Ref<Object>(*asset);
            return {};
        }
        if (!data.is_string()) {
            return TypeMismatch("an object path or {\"asset\": path} argument", data);
        }
        // The closure refers to `call` and `context` themselves, so both must stay alive and in
        // place until it has run. The path and the object path are copied, so a late error still
        // names the object that was being read.
        context.fixups.push_back(
            [&call, path = data.get<std::string>(), where = context.objectPath, &context]() -> Result<void> {
                Result<Object*> found = ResolveObjectPath(path, context);
                if (!found) {
                    return Fail(where + ": " + found.error());
                }
                call.argument = Ref<Object>(*found);
                return {};
            });
        return {};
    }
    return {};
}

Result<void> ReadCall(PersistentCall& call, ValueKind dynamicKind, const Json& data, LoadContext& context) {
    if (!data.is_object()) {
        return TypeMismatch("a call {target, component, method, argument}", data);
    }
    // The unchecked reads of these three keys further down rely on this test.
    for (const char* key : {"target", "component", "method"}) {
        if (!data.contains(key) || !data[key].is_string()) {
            return Fail(std::string("a call needs a string '") + key + "'");
        }
    }
    for (const auto& [key, value] : data.items()) {
        if (key != "target" && key != "component" && key != "method" && key != "argument" &&
            key != "dynamic") {
            return Fail("unknown key '" + key +
                        "' of a call (known: target, component, method, argument, dynamic)");
        }
    }
    // Checked ahead because data.value("dynamic", false) throws when the key holds something other
    // than a boolean.
    if (data.contains("dynamic") && !data["dynamic"].is_boolean()) {
        return Fail("dynamic: " + TypeMismatch("a bool", data["dynamic"]).message);
    }
    const std::string typeName = data["component"].get<std::string>();
    call.type = TypeRegistry::Instance().Find(typeName);
    if (call.type == nullptr) {
        return Fail("unknown component type '" + typeName + "'");
    }
    const std::string methodName = data["method"].get<std::string>();
    call.method = call.type->FindMethod(methodName);
    if (call.method == nullptr) {
        return Fail(typeName + " has no registered method '" + methodName + "'");
    }
    call.dynamic = data.value("dynamic", false);
    // The kinds must be equal, with no conversion: an event that passes an int can't drive a
    // method that takes a float.
    if (call.dynamic && call.method->argument != dynamicKind) {
        return Fail(typeName + "." + methodName + " takes " + ValueKindName(call.method->argument) +
                    ", the event passes " + ValueKindName(dynamicKind));
    }
    // A dynamic call gets its value from the event, so an authored argument beside it is left
    // unread.
    if (!call.dynamic) {
        if (call.method->argument != ValueKind::None && !data.contains("argument")) {
            return Fail(typeName + "." + methodName + " needs an argument (" +
                        ValueKindName(call.method->argument) + ")");
        }
        if (data.contains("argument")) {
            if (Result<void> read = ReadArgument(call, data["argument"], context); !read) {
                return read;
            }
        }
    }
    // Until this fixup runs the target is null, and invoking the call does nothing. It holds
    // references to `call` and `context`, as the argument's fixup does.
    context.fixups.push_back([&call, path = data["target"].get<std::string>(), where = context.objectPath,
                              &context]() -> Result<void> {
        Result<Object*> found = ResolveObjectPath(path, context);
        if (!found) {
            return Fail(where + ": " + found.error());
        }
        // The path may end in a component, as in "Menu/Play:Button"; the call then targets the
        // object that owns it. The component invoked is still the one named by call.type.
        GameObject* target = dynamic_cast<GameObject*>(*found);
        if (target == nullptr) {
            if (auto* component = dynamic_cast<Component*>(*found)) {
                target = component->gameObject();
            }
        }
        call.target = target;
        return {};
    });
    return {};
}

} // namespace

Result<void> ReadPersistentCalls(std::vector<PersistentCall>& calls, ValueKind dynamicKind, const Json& data,
                                 LoadContext& context) {
    if (!data.is_array()) {
        return TypeMismatch("a list of calls", data);
    }
    calls.clear();
    // Sized once before the loop because the queued fixups hold references to the elements:
    // growing the list call by call could move them and leave those references dangling. For the
    // same reason the list must not be resized or replaced until the fixups have run.
    calls.resize(data.size());
    for (std::size_t index = 0; index < data.size(); ++index) {
        if (Result<void> read = ReadCall(calls[index], dynamicKind, data[index], context); !read) {
            return Fail("[" + std::to_string(index) + "]: " + read.error());
        }
    }
    return {};
}

// The plain copy still points at the source's objects, so each target and object argument then
// goes through context.Map, which supplies the object the copy is to refer to. Arguments of other
// kinds stay as copied.
void CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                         CopyContext& context) {
    to = from;
    for (PersistentCall& call : to) {
        call.target = dynamic_cast<GameObject*>(context.Map(call.target.get()));
        if (const Ref<Object>* object = std::get_if<Ref<Object>>(&call.argument)) {
            // `object` points into the argument being replaced; the new reference is complete
            // before the assignment overwrites the old one.
            call.argument = Ref<Object>(context.Map(object->get()));
        }
    }
}

} // namespace Codec
} // namespace Engine
