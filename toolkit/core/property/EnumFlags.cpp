#include "toolkit/core/property/EnumFlags.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools::Property {

void RegisterEnumFlags() {
    Engine::Reflect<EnumFlags>("EnumFlags").Field("flags", &EnumFlags::flags);
}

} // namespace Brambleton::Tools::Property
