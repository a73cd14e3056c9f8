#pragma once
// Names of enumeration members, so data files can write "WIN" rather than 3.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class EnumNames {
public:
    using Members = std::vector<std::pair<std::string, std::int64_t>>;

    static void Register(std::type_index type, Members members);
    static const Members* Find(std::type_index type);
};

// Registers the member names of E; use beside the enumeration's owner:
//   const bool registered = Engine::RegisterEnum<Mode>({{"Once", Mode::Once}, {"Loop", Mode::Loop}});
template <typename E>
bool RegisterEnum(std::initializer_list<std::pair<const char*, E>> members) {
    EnumNames::Members list;
    for (const auto& [name, value] : members) {
        list.emplace_back(name, static_cast<std::int64_t>(value));
    }
    EnumNames::Register(std::type_index(typeid(E)), std::move(list));
    return true;
}

} // namespace Engine
