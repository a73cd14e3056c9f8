#pragma once
// The text of a bit set over an enumeration, shared by EnumMask and EnumFlags: bit i stands for the i-th
// registered name of the enumeration.

#include <functional>
#include <string>
#include <typeindex>

namespace Brambleton::Tools::Property {

// The names whose position satisfies isSet, in declaration order, joined by ", "; "( ... )" when none is
// set. An enumeration without registered names is logged as an error and reads as none set.
std::string EnumBitNames(std::type_index enumeration, const std::function<bool(int position)>& isSet);

} // namespace Brambleton::Tools::Property
