/*
 * Folds each byte of the text into a 128-bit state, then writes that state out as 32 hex digits.
 */
#include "engine/core/Hash128.hpp"

#include <cstdint>

namespace Engine {
namespace {
__extension__ using Uint128 = unsigned __int128;

constexpr Uint128 kOffset = (Uint128{0x6c62272e07bb0142u} << 64) | 0x62b821756295c58du;
constexpr Uint128 kPrime = (Uint128{1} << 88) | 0x13bu;
} // namespace

std::string Hash128Hex(std::string_view text) {
    Uint128 hash = kOffset;
    for (const char c : text) {
        // Goes through unsigned char because a negative char would sign-extend and flip the upper
        // bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= kPrime;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(32, '0');
    for (int index = 31; index >= 0; --index) {
        hex[static_cast<std::size_t>(index)] = kDigits[static_cast<unsigned>(hash & 0xfu)];
        hash >>= 4;
    }
    return hex;
}

} // namespace Engine
