#pragma once
// Text conveniences over UTF-8 strings.

#include <string>
#include <string_view>

namespace Brambleton::Tools::Extensions {

// The input without any white-space character, ASCII or Unicode (no-break and typographic spaces too).
std::string RemoveWhitespace(std::string_view input);

} // namespace Brambleton::Tools::Extensions
