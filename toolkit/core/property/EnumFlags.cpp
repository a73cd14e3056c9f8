/*
 * Registers the 64-bit set with the engine's reflection, its bits stored as "flags".
 */
#include "toolkit/core/property/EnumFlags.hpp"

#include "engine/data/Reflect.hpp"

namespace {
using Brambleton::Tools::Property::EnumFlags;
const auto registration = Engine::Reflect<EnumFlags>("EnumFlags").Field("flags", &EnumFlags::flags);
} // namespace
