#pragma once
// Builds scenes, templates and data assets from their JSON files through the type registry.
//
// Scene file:      {"objects": [OBJECT, ...]}
// Template file:   {"object": OBJECT}
// Data asset file: {"type": "TypeName", "field": value, ...}
// OBJECT:          {"name": "...", "active": true, "tag": "...", "layer": 0,
//                   "transform": {"type": "RectTransform"?, "position": [x, y, z], "rotation": [x, y, z],
//                   ...}, "components": [{"type": "TypeName", "enabled": true, "field": value, ...}],
//                   "children": [OBJECT, ...]}
//                  or {"template": "Templates/Thing.json", ...} for an instance of a template, whose
//                  name, activation, transform and components (matched by type) may be overridden.
// References name objects of the same file by path: "Root/Child" in scenes, relative to the root in
// templates ("." is the root); "Path:Type" names a component; {"asset": "path"} names an asset.

#include "engine/core/Result.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/LoadContext.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Scene;

Result<void> ReadSceneFile(Scene& scene, const std::filesystem::path& file, const std::string& displayName);
// Starts decoding the pictures a scene file and what it names will ask for, ahead of reading it.
void PrefetchSceneFile(const std::filesystem::path& file, const std::string& displayName);
Result<std::unique_ptr<GameObject>> ReadTemplateFile(const std::filesystem::path& file,
                                                     const std::string& displayName);
Result<std::unique_ptr<Object>> ReadDataAssetFile(const std::filesystem::path& file,
                                                  const std::string& displayName);

// The same from parsed JSON; displayName names the source in messages.
Result<void> ReadScene(Scene& scene, const nlohmann::json& data, const std::string& displayName);
// With `assets`, the asset paths of the template or data asset (pictures, nested templates) lead there
// instead of the content.
Result<std::unique_ptr<GameObject>> ReadTemplate(const nlohmann::json& data, const std::string& displayName,
                                                 AssetSource assets = {});
Result<std::unique_ptr<Object>> ReadDataAsset(const nlohmann::json& data, const std::string& displayName,
                                              AssetSource assets = {});

} // namespace Engine
