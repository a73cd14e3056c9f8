#pragma once
// Names of the physics layers (0 to 31) that layer masks and ray casts select by. A product installs its
// own table; without one the engine's table is used, in which only layer 0, "Default", has a name.

#include "engine/core/Result.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brambleton::Tools {

class LayerMaskShared {
public:
    // Installs the name table (position = layer); std::nullopt goes back to the engine's table.
    static void SetMask(std::optional<std::vector<std::string>> masks);

    // The position of the name; fails with "Layer cannot be found" when it has none.
    static Engine::Result<int> NameToLayer(std::string_view layerName);
    // The sum of 2 to the power of each name's position (a repeated name counts twice); fails as
    // NameToLayer does for a name without a layer.
    static Engine::Result<int> GetMask(const std::vector<std::string>& layerNames);
    // The name at that position; empty for a negative layer or one beyond the table. With an installed
    // table, a layer above 32 also logs the error "Layer index out of bounds".
    static std::string LayerToName(int layer);

private:
    static std::optional<std::vector<std::string>> _masks;
};

} // namespace Brambleton::Tools
