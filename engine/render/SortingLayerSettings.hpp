#pragma once
// The content's sorting layers, read from its Settings.json ({"sortingLayers": ["Default", ..., "First
// Plan"]}, bottom first) when the app starts.

#include "engine/core/Result.hpp"

#include <filesystem>

namespace Engine {

// Sets the sorting layers from contentRoot/Settings.json; without the file or the key the list stays.
Result<void> LoadSortingLayerSettings(const std::filesystem::path& contentRoot);

} // namespace Engine
