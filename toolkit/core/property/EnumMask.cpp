/*
 * Describes the mask to reflection, with its integer authored under the key "flag".
 */
#include "toolkit/core/property/EnumMask.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools::Property {

void RegisterEnumMask() {
    Engine::Reflect<EnumMask>("EnumMask").Field("flag", &EnumMask::flag);
}

} // namespace Brambleton::Tools::Property
