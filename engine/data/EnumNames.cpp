/*
 * Maps each enumeration type to its member names; registering a type again replaces its list.
 */
#include "engine/data/EnumNames.hpp"

#include <unordered_map>

namespace Engine {
namespace {

std::unordered_map<std::type_index, EnumNames::Members>& Table() {
    // A local static, so registrations made by static initializers find the table built.
    static std::unordered_map<std::type_index, EnumNames::Members> table;
    return table;
}

} // namespace

void EnumNames::Register(std::type_index type, Members members) {
    Table()[type] = std::move(members);
}

const EnumNames::Members* EnumNames::Find(std::type_index type) {
    const auto found = Table().find(type);
    return found != Table().end() ? &found->second : nullptr;
}

} // namespace Engine
