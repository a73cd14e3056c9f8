/*
 * Turns hex colour text into float channels, checking all digits before decoding, so the sums
 * below need no error test.
 */
#include "tools/make/Color.hpp"

namespace Brambleton::Nookfinder::Make {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.empty() || text[0] != '#')
        return std::nullopt;
    text.remove_prefix(1);
    for (char c : text) {
        if (HexDigit(c) < 0)
            return std::nullopt;
    }
    // Alpha stays 1 unless eight digits fill the fourth channel.
    float channels[4] = {0, 0, 0, 1};
    if (text.size() == 3) {
        // Multiplying by 17 writes a digit twice: 8 * 17 = 136 = 0x88, so "#f80" gives 1, 0.533
        // and 0.
        for (int i = 0; i < 3; ++i)
            channels[i] = HexDigit(text[i]) * 17 / 255.0f;
    } else if (text.size() == 6 || text.size() == 8) {
        for (std::size_t i = 0; i < text.size() / 2; ++i)
            channels[i] = (HexDigit(text[2 * i]) * 16 + HexDigit(text[2 * i + 1])) / 255.0f;
    } else {
        return std::nullopt;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Brambleton::Nookfinder::Make
