#pragma once
// A stable 128-bit hash of a text (FNV-1a), as 32 lower-case hexadecimal digits: the same text gives the
// same digits on every platform and in every run.

#include <string>
#include <string_view>

namespace Engine {

std::string Hash128Hex(std::string_view text);

} // namespace Engine
