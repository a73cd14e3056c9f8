#include "toolkit/core/guid/GUID.hpp"

#include "engine/data/Reflect.hpp"

#include <array>
#include <cstdint>
#include <random>

namespace Brambleton::Tools {
namespace {

// Each thread seeds its own generator on its first call, so concurrent calls share no state and
// need no lock.
std::mt19937_64& Source() {
    thread_local std::mt19937_64 source{std::random_device{}()};
    return source;
}

} // namespace

GUID::GUID() : id(NewId()) {}

std::string GUID::NewId() {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t index = 0; index < bytes.size(); index += 8) {
        const std::uint64_t bits = Source()();
        for (std::size_t byte = 0; byte < 8; ++byte) {
            // Each 64-bit draw fills eight bytes, lowest first, so two draws fill all sixteen.
            bytes[index + byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
        }
    }
    // Version 4 (random) and the RFC 4122 variant, as platform GUIDs are made.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Keeps the low six bits and forces the top two to binary 10, so 0xFF becomes 0xBF and the
    // first digit is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);

    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (index == 4 || index == 6 || index == 8 || index == 10) {
            text.push_back('-');
        }
        text.push_back(kDigits[bytes[index] >> 4]);
        text.push_back(kDigits[bytes[index] & 0x0F]);
    }
    return text;
}

void RegisterGUID() {
    Engine::Reflect<GUID>("GUID").Field("name", &GUID::name).Field("id", &GUID::id);
}

} // namespace Brambleton::Tools
