#pragma once
// An authored reference to one identifier: the table it comes from (none: the default table) and the
// chosen id. Renaming the entry keeps the reference valid.

#include "toolkit/core/guid/GUIDData.hpp"

#include "engine/core/Ref.hpp"

#include <string>

namespace Brambleton::Tools {

class GUIDSelect {
public:
    virtual ~GUIDSelect() = default;

    Engine::Ref<GUIDData> data;
    std::string value;

    // The name of the chosen entry; empty when the id is no longer in the table or there is no table.
    virtual std::string Name() const;
};

// The same reference under the name some authored data uses.
class GUIDSelectOverride : public GUIDSelect {};

} // namespace Brambleton::Tools
