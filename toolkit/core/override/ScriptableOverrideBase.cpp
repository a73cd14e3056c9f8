#include "toolkit/core/override/ScriptableOverrideBase.hpp"
#include "toolkit/core/singleton/RuntimeBinding.hpp"

#include "toolkit/core/guid/GUID.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Brambleton::Tools {

std::unordered_map<std::type_index, std::vector<Engine::Ref<ScriptableOverrideBase>>>
    ScriptableOverrideBase::_scriptables;

void ScriptableOverrideBase::InitGUID() {
    if (GUID.empty()) {
        GUID = Tools::GUID::NewId();
    }
}

void ScriptableOverrideBase::Forget() {
    _scriptables.clear();
}

const std::vector<Engine::Ref<ScriptableOverrideBase>>&
ScriptableOverrideBase::Gathered(std::type_index kind, const Engine::TypeInfo* type) {
    // Every engine run gathers afresh: what an earlier run gathered (even while shutting down) is dropped
    // before anything kept is looked at.
    Tools::BindToRuntime(&ScriptableOverrideBase::Forget, &ScriptableOverrideBase::Forget);
    if (const auto kept = _scriptables.find(kind); kept != _scriptables.end()) {
        return kept->second;
    }
    // Kept before Init runs, so that an Init asking for its own kind sees the list instead of loading again.
    std::vector<Engine::Ref<ScriptableOverrideBase>>& datas = _scriptables[kind];
    if (type == nullptr) {
        Engine::Log::Error(std::string("ScriptableOverride: ") + kind.name() + " is not a registered type");
        return datas;
    }
    for (auto* asset : Engine::Resources::LoadAll<ScriptableOverrideBase>(type->name())) {
        if (asset->typeInfo() != nullptr && asset->typeInfo()->IsA(*type)) {
            datas.emplace_back(asset);
        }
    }
    // Indexing: Init may gather other kinds, which grows the map but leaves this list in place.
    for (std::size_t index = 0; index < datas.size(); ++index) {
        if (ScriptableOverrideBase* asset = datas[index].get()) {
            asset->Init();
        }
    }
    return datas;
}

void RegisterScriptableOverrideBase() {
    Engine::Reflect<ScriptableOverrideBase>("ScriptableOverrideBase")
        .Field("IsDefault", &ScriptableOverrideBase::IsDefault)
        .Field("GUID", &ScriptableOverrideBase::GUID)
        .Field("id", &ScriptableOverrideBase::authoredId);
}

} // namespace Brambleton::Tools
