#pragma once
// An argument handed from data to a registered method: nothing, a bool, an int, a float, a string or
// an engine object.

#include "engine/core/Ref.hpp"

#include <string>
#include <variant>

namespace Engine {

using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

enum class ValueKind : std::uint8_t { None, Bool, Int, Float, String, Object };

inline ValueKind KindOf(const Value& value) {
    return static_cast<ValueKind>(value.index());
}
const char* ValueKindName(ValueKind kind);

} // namespace Engine
