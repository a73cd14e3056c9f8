#include "toolkit/core/guid/GUIDs.hpp"

#include "engine/data/Reflect.hpp"

#include <algorithm>

namespace Brambleton::Tools {

bool GUIDs::CacheStale() const {
    // Lengths alone decide: with 3 entries, lists of 3 count as current and a list of 2 causes a
    // rebuild.
    return _ids.size() != _data.size() || _names.size() != _data.size();
}

void GUIDs::Init() {
    if (!CacheStale()) {
        return;
    }
    _ids.clear();
    _names.clear();
    for (const GUID& entry : _data) {
        _ids.push_back(entry.id);
        _names.push_back(entry.name);
    }
}

const std::vector<std::string>& GUIDs::GetIds() {
    Init();
    return _ids;
}

const std::vector<std::string>& GUIDs::GetNames() {
    Init();
    return _names;
}

std::string GUIDs::NameFromId(std::string_view id) {
    Init();
    const auto found = std::find(_ids.begin(), _ids.end(), id);
    return found != _ids.end() ? _names[static_cast<std::size_t>(found - _ids.begin())] : std::string();
}

const GUID* GUIDs::DefaultValue() const {
    const auto found = std::find_if(_data.begin(), _data.end(),
                                    [this](const GUID& entry) { return entry.id == _defaultValue; });
    // Points into _data, so adding or removing entries can invalidate the result.
    return found != _data.end() ? &*found : nullptr;
}

void RegisterGUIDs() {
    Engine::Reflect<GUIDs>("GUIDs")
        .Field("_data", &GUIDs::_data)
        .Field("_defaultValue", &GUIDs::_defaultValue)
        .Field("_names", &GUIDs::_names)
        .Field("_ids", &GUIDs::_ids);
}

} // namespace Brambleton::Tools
