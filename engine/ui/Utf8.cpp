/*
 * Decodes UTF-8 strictly: the lead byte gives the length, the following bytes add six bits each,
 * and the result is checked before it is accepted.
 */
#include "engine/ui/Utf8.hpp"

namespace Engine {

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A stray continuation byte has length 0; the second test catches a sequence cut off by the
    // end of the text.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    if (length == 1) {
        ++at;
        return lead;
    }
    // Keeps the lead byte's payload bits. For E2 82 AC the mask is 0x0F, and the value grows from
    // 0x2 to 0x82 to 0x20AC.
    char32_t point = lead & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[at + index]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and points past the last plane are not characters.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        ++at;
        return kReplacement;
    }
    at += length;
    return point;
}

} // namespace Engine
