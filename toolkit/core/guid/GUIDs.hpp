#pragma once
// A table of identifiers with the id of its default entry, and name and id lists kept parallel to it.

#include "toolkit/core/guid/GUID.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Brambleton::Tools {

class GUIDs {
public:
    std::vector<GUID> _data;
    std::string _defaultValue;
    // Caches of the ids and names of _data in order; rebuilt when their length differs from _data's.
    std::vector<std::string> _names;
    std::vector<std::string> _ids;

    // Rebuilds both caches when either is stale.
    void Init();
    const std::vector<std::string>& GetIds();
    const std::vector<std::string>& GetNames();
    // The name of the first entry with that id; empty when the id is not in the table.
    std::string NameFromId(std::string_view id);
    // The entry whose id is _defaultValue, or null.
    const GUID* DefaultValue() const;

private:
    bool CacheStale() const;
};

} // namespace Brambleton::Tools
