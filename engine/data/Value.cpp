/*
 * Words a ValueKind with its article, ready for use inside a sentence.
 */
#include "engine/data/Value.hpp"

namespace Engine {

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
    case ValueKind::None:
        return "nothing";
    case ValueKind::Bool:
        return "a bool";
    case ValueKind::Int:
        return "an integer";
    case ValueKind::Float:
        return "a number";
    case ValueKind::String:
        return "a string";
    case ValueKind::Object:
        return "an object";
    }
    // Reached only by a number cast to ValueKind that matches no enumerator.
    return "?";
}

} // namespace Engine
