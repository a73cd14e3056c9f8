#pragma once
// A data asset holding one identifier table. Several may exist (one per product or variant); the default
// one serves references that name no table.

#include "toolkit/core/guid/GUIDs.hpp"
#include "toolkit/core/override/ScriptableOverride.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Brambleton::Tools {

class GUIDData : public ScriptableOverride<GUIDData> {
public:
    GUIDs data;

    void Init() override;
    const std::vector<std::string>& GetIds() { return data.GetIds(); }
    const std::vector<std::string>& GetNames() { return data.GetNames(); }
    std::string NameFromId(std::string_view id) { return data.NameFromId(id); }
};

} // namespace Brambleton::Tools
