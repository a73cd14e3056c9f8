/*
 * Translates between layer names and positions, and builds masks from names. All lookups share one
 * static table, so SetMask changes the answers for every later caller; GetMask resolves its names
 * through NameToLayer and stops at the first failure.
 */
#include "toolkit/core/layers/LayerMaskShared.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdint>

namespace Brambleton::Tools {
namespace {

// The engine names no layers beyond the one every object starts on.
const std::vector<std::string>& EngineLayers() {
    static const std::vector<std::string> layers{"Default"};
    return layers;
}

} // namespace

std::optional<std::vector<std::string>> LayerMaskShared::_masks;

void LayerMaskShared::SetMask(std::optional<std::vector<std::string>> masks) {
    _masks = std::move(masks);
}

Engine::Result<int> LayerMaskShared::NameToLayer(std::string_view layerName) {
    // An installed table replaces the engine's even when it is empty, in which case every name
    // fails, "Default" included. If a name occurs twice, the first position wins.
    const std::vector<std::string>& names = _masks ? *_masks : EngineLayers();
    const auto found = std::find(names.begin(), names.end(), layerName);
    if (found == names.end()) {
        return Engine::Fail("Layer cannot be found");
    }
    return static_cast<int>(found - names.begin());
}

Engine::Result<int> LayerMaskShared::GetMask(const std::vector<std::string>& layerNames) {
    // Unsigned: layer 31 sets the sign bit, as a 32-bit mask does.
    std::uint32_t mask = 0;
    for (const std::string& name : layerNames) {
        Engine::Result<int> layer = NameToLayer(name);
        if (!layer) {
            return layer;
        }
        // Names at positions 0 and 3 give 1 + 8 = 9. The modulo keeps the shift below 32, so
        // position 33 selects bit 1.
        mask += std::uint32_t{1} << (*layer % 32);
    }
    return static_cast<int>(mask);
}

std::string LayerMaskShared::LayerToName(int layer) {
    if (_masks && layer > 32) {
        Engine::Log::Error("Layer index out of bounds");
    }
    const std::vector<std::string>& names = _masks ? *_masks : EngineLayers();
    if (layer < 0 || static_cast<std::size_t>(layer) >= names.size()) {
        return "";
    }
    return names[static_cast<std::size_t>(layer)];
}

} // namespace Brambleton::Tools
