#pragma once
// Escaping for the query of an address in form encoding: letters, digits and "-_.~" stay, a space becomes
// "+", every other byte of the UTF-8 text becomes %XX.

#include <string>
#include <string_view>

namespace Engine {

std::string EscapeUrlForm(std::string_view text);

} // namespace Engine
