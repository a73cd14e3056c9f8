#include "toolkit/core/guid/GUIDData.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void GUIDData::Init() {
    data.Init();
}

void RegisterGUIDData() {
    Engine::Reflect<GUIDData>("GUIDData").Base<ScriptableOverrideBase>().Field("data", &GUIDData::data);
}

} // namespace Brambleton::Tools
