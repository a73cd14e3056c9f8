/*
 * Reads the layer names from the content's settings file and hands them to SortingLayer in one
 * step. A missing file or key counts as success and changes nothing. Any failure returns before
 * SetLayers is reached, so a damaged file leaves the earlier list whole.
 */
#include "engine/render/SortingLayerSettings.hpp"

#include "engine/data/JsonText.hpp"

#include "engine/io/FileIO.hpp"
#include "engine/render/SortingLayer.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <string>
#include <vector>

namespace Engine {

Result<void> LoadSortingLayerSettings(const std::filesystem::path& contentRoot) {
    const std::filesystem::path file = contentRoot / "Settings.json";
    if (!FileExists(file)) {
        return {};
    }
    Result<std::string> text = ReadAllText(file);
    if (!text) {
        return Fail(text.error());
    }
    const Result<nlohmann::json> parsed = ParseJson(*text);
    if (!parsed) {
        return Fail(file.string() + ": " + parsed.error());
    }
    const nlohmann::json& settings = *parsed;
    if (!settings.is_object()) {
        return Fail(file.string() + ": not a JSON object");
    }
    const auto layers = settings.find("sortingLayers");
    if (layers == settings.end()) {
        return {};
    }
    std::vector<std::string> names;
    // The array test comes first and the whole list is checked before any name is copied, because
    // get<std::string>() below throws on a value that is not a string.
    const bool valid = layers->is_array() && std::all_of(layers->begin(), layers->end(),
                                                         [](const auto& name) { return name.is_string(); });
    if (!valid) {
        return Fail(file.string() + ": sortingLayers: expected a list of layer names");
    }
    for (const auto& name : *layers) {
        names.push_back(name.get<std::string>());
    }
    SortingLayer::SetLayers(std::move(names));
    return {};
}

} // namespace Engine
