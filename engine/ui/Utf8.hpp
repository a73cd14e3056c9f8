#pragma once
// Reads UTF-8 text one code point at a time; a malformed sequence reads as U+FFFD and moves on one byte.

#include <cstddef>
#include <string_view>

namespace Engine {

// The code point starting at `at` (moved past it); at must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& at);

} // namespace Engine
