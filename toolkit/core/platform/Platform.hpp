#pragma once
// The store platforms a build can target, as flags so that a choice can name several.

#include <cstdint>

namespace Brambleton::Tools {

enum class Platform : std::int32_t {
    NONE = 0,
    PC_WINDOWS = 1,
    IOS = 2,
    ANDROID = 4,
    AMAZON = 8,
    SAMSUNG = 16,
};

constexpr Platform operator|(Platform a, Platform b) {
    return static_cast<Platform>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Platform operator&(Platform a, Platform b) {
    return static_cast<Platform>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// True when the two share a flag.
constexpr bool HasAny(Platform set, Platform flags) {
    return (set & flags) != Platform::NONE;
}

} // namespace Brambleton::Tools
