#include "toolkit/core/extensions/StringExtensions.hpp"

#include <algorithm>
#include <array>

namespace Brambleton::Tools::Extensions {
namespace {

// Unicode white space beyond ASCII, as UTF-8 (U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029,
// U+202F, U+205F, U+3000). Translations carry no-break spaces, so these matter.
constexpr std::array<std::string_view, 19> kWideSpaces{
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The length of the white-space character at the start of text, 0 when it starts with something else.
std::size_t SpaceLength(std::string_view text) {
    if (IsAsciiSpace(text.front())) {
        return 1;
    }
    const auto wide = std::find_if(kWideSpaces.begin(), kWideSpaces.end(),
                                   [&](std::string_view space) { return text.starts_with(space); });
    return wide != kWideSpaces.end() ? wide->size() : 0;
}

} // namespace

std::string RemoveWhitespace(std::string_view input) {
    std::string result;
    result.reserve(input.size());
    while (!input.empty()) {
        const std::size_t space = SpaceLength(input);
        if (space == 0) {
            result.push_back(input.front());
            input.remove_prefix(1);
        } else {
            input.remove_prefix(space);
        }
    }
    return result;
}

} // namespace Brambleton::Tools::Extensions
