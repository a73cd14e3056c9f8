/*
 * Registers the 32-bit set with the engine's reflection, its bits stored as "flag".
 */
#include "toolkit/core/property/EnumMask.hpp"

#include "engine/data/Reflect.hpp"

namespace {
using Brambleton::Tools::Property::EnumMask;
const auto registration = Engine::Reflect<EnumMask>("EnumMask").Field("flag", &EnumMask::flag);
} // namespace
