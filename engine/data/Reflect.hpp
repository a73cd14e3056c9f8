/*
 * Describes C++ types to the global TypeRegistry through a chain of calls on a short-lived
 * builder. The constructor picks the kind and adds a TypeInfo; the field and method calls then
 * store closures in it that cast a void* or Object& back to T and use the captured member pointer.
 * Field closures work through ReadField and CopyField, and method closures convert their Value
 * with the Bind helpers. No object is touched during registration, only when a closure is called
 * later.
 */
#pragma once
// Registers a type with its fields and bindable methods; see TypeRegistry.hpp for the usage.

#include "engine/data/FieldCodec.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/scene/Component.hpp"

#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

namespace Bind {

template <typename A>
constexpr ValueKind KindOfArgument() {
    using Plain = std::remove_cvref_t<A>;
    // bool comes before the integers because std::is_integral_v<bool> is true, and a bool
    // parameter would otherwise be recorded as Int. Pointers and handles fall through to Object.
    if constexpr (std::is_same_v<Plain, bool>) {
        return ValueKind::Bool;
    } else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) {
        return ValueKind::Int;
    } else if constexpr (std::is_floating_point_v<Plain>) {
        return ValueKind::Float;
    } else if constexpr (std::is_same_v<Plain, std::string>) {
        return ValueKind::String;
    } else {
        return ValueKind::Object;
    }
}

// The argument as the method declares it; numbers convert between int and float.
template <typename A>
std::remove_cvref_t<A> ArgumentFrom(const Value& value) {
    using Plain = std::remove_cvref_t<A>;
    // Only a stored bool counts: a Value holding the int 1 gives false here.
    if constexpr (std::is_same_v<Plain, bool>) {
        const bool* flag = std::get_if<bool>(&value);
        return flag != nullptr && *flag;
    } else if constexpr (std::is_arithmetic_v<Plain> || std::is_enum_v<Plain>) {
        // An int fills a float parameter (3 becomes 3.0f), and a float fills an int one without
        // its fraction (2.9f becomes 2). Other kinds, bool included, give zero.
        if (const int* number = std::get_if<int>(&value)) {
            return static_cast<Plain>(*number);
        }
        if (const float* number = std::get_if<float>(&value)) {
            return static_cast<Plain>(*number);
        }
        return Plain{};
    } else if constexpr (std::is_same_v<Plain, std::string>) {
        const std::string* text = std::get_if<std::string>(&value);
        return text != nullptr ? *text : std::string();
    } else if constexpr (std::is_pointer_v<Plain>) {
        const Ref<Object>* object = std::get_if<Ref<Object>>(&value);
        // An empty reference, an object of another class and a Value of another kind all end as
        // null, so the bound method must accept null.
        return object != nullptr ? dynamic_cast<Plain>(object->get()) : nullptr;
    } else {
        using Target = std::remove_cvref_t<decltype(*std::declval<Plain>().get())>;
        const Ref<Object>* object = std::get_if<Ref<Object>>(&value);
        return Plain(object != nullptr ? dynamic_cast<Target*>(object->get()) : nullptr);
    }
}

} // namespace Bind

template <typename T>
class Reflect {
public:
    explicit Reflect(std::string name) {
        // The order matters: a Component is also an Object and would become an Asset if that test
        // came first. A plain struct ends as Record.
        constexpr TypeInfo::Kind kind = std::is_base_of_v<Component, T> ? TypeInfo::Kind::Component
                                        : std::is_same_v<T, GameObject> ? TypeInfo::Kind::Object
                                        : std::is_base_of_v<Object, T>  ? TypeInfo::Kind::Asset
                                                                        : TypeInfo::Kind::Record;
        // The registry owns the record and returns a usable reference even when the name is
        // refused, so the rest of the chain still has something to fill.
        type_ = &TypeRegistry::Instance().Add(std::make_unique<TypeInfo>(std::move(name), kind, typeid(T)));
        if constexpr (kind == TypeInfo::Kind::Component) {
            type_->hooks_ = HooksOf<T>();
            // An abstract type, or one without a default constructor, leaves the factory empty.
            // The test must be if constexpr so that make_unique<T> is not compiled for it.
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                type_->createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
            }
        } else if constexpr (kind == TypeInfo::Kind::Asset) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                type_->createAsset = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
            }
        }
    }

    // The registered base whose fields and methods this type inherits.
    template <typename B>
    Reflect& Base() {
        // Only the type id is stored, with no lookup, so B need not be registered before T.
        static_assert(std::is_base_of_v<B, T>);
        type_->baseType = typeid(B);
        return *this;
    }

    // A static_cast from void* adjusts no address, so owner, from and to must point at the T part
    // of the object.
    template <typename M>
    Reflect& Field(std::string name, M T::*member) {
        TypeRegistry::Instance().AddField(
            *type_, FieldInfo{std::move(name),
                              [member](void* owner, const Json& data, LoadContext& context) {
                                  return ReadField(static_cast<T*>(owner)->*member, data, context);
                              },
                              [member](const void* from, void* to, CopyContext& context) {
                                  CopyField(static_cast<const T*>(from)->*member,
                                            static_cast<T*>(to)->*member, context);
                              }});
        return *this;
    }

    // A field reached through accessors (read into a temporary, then set).
    template <typename M, typename S>
    Reflect& Property(std::string name, M (T::*getter)() const, S (T::*setter)(M)) {
        TypeRegistry::Instance().AddField(
            *type_,
            FieldInfo{std::move(name),
                      [getter, setter](void* owner, const Json& data, LoadContext& context) -> Result<void> {
                          T& object = *static_cast<T*>(owner);
                          M value = (object.*getter)();
                          // A failed read returns before the setter runs, so the object keeps its
                          // old value.
                          if (Result<void> read = ReadField(value, data, context); !read) {
                              return read;
                          }
                          (object.*setter)(value);
                          return {};
                      },
                      [getter, setter](const void* from, void* to, CopyContext& context) {
                          // The copy goes through the target's setter, so whatever else the setter
                          // does happens on the copy too.
                          M value = (static_cast<T*>(to)->*getter)();
                          CopyField((static_cast<const T*>(from)->*getter)(), value, context);
                          (static_cast<T*>(to)->*setter)(value);
                      }});
        return *this;
    }

    // The cast is unchecked: the target must really be a T. SendMessage ensures this by looking
    // the method up in the component's own TypeInfo.
    template <typename R>
    Reflect& Method(std::string name, R (T::*method)()) {
        type_->methods.push_back(
            MethodInfo{std::move(name), ValueKind::None,
                       [method](Object& target, const Value&) { (static_cast<T&>(target).*method)(); }});
        return *this;
    }

    // A query offered to scene events: its result is not used there.
    template <typename R>
    Reflect& Method(std::string name, R (T::*method)() const) {
        type_->methods.push_back(
            MethodInfo{std::move(name), ValueKind::None,
                       [method](Object& target, const Value&) { (static_cast<T&>(target).*method)(); }});
        return *this;
    }

    // The recorded kind is information for callers; the closure converts on each call regardless,
    // so a float method invoked with the int 2 receives 2.0f.
    template <typename R, typename A>
    Reflect& Method(std::string name, R (T::*method)(A)) {
        type_->methods.push_back(MethodInfo{
            std::move(name), Bind::KindOfArgument<A>(), [method](Object& target, const Value& argument) {
                (static_cast<T&>(target).*method)(Bind::ArgumentFrom<A>(argument));
            }});
        return *this;
    }

private:
    TypeInfo* type_;
};

} // namespace Engine
