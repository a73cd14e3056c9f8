/*
 * Registers the table asset with its base and data field, and forwards Init to the table it holds.
 */
#include "toolkit/core/guid/GUIDData.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration =
    Engine::Reflect<GUIDData>("GUIDData").Base<ScriptableOverrideBase>().Field("data", &GUIDData::data);
} // namespace

void GUIDData::Init() {
    data.Init();
}

} // namespace Brambleton::Tools
