#pragma once
// An atlas description (*.atlas.json) names small pictures by the content path the game loads them by,
// where * stands for any part of one folder or file name:
//
//   {"maxSize": 2048, "pictures": ["Pictures/Common/*.png", "Pictures/*/Items/*.png"]}
//
// Each is drawn from its own description (Pictures/Common/HintIcon.picture.json) and packed into one
// picture. Beside it goes its regions file, which the engine reads to draw those pictures from the atlas:
//
//   {"picture": "Pictures/Atlases/Hud.png", "regions": {"Pictures/Common/HintIcon.png": [x, y, w, h]}}
//
// with each rectangle in the atlas's pixels from its lower-left corner, as sprite rectangles are.

#include "engine/core/Result.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Brambleton::Nookfinder::Make {

struct AtlasFiles {
    std::vector<std::uint8_t> png;
    std::vector<std::uint8_t> regions;
};

// `name` stands for the description in error messages; `picture` is the content path of the atlas's
// picture, as the regions file names it.
Engine::Result<AtlasFiles> MakeAtlas(const nlohmann::json& description, const std::string& name,
                                     const std::string& picture, const std::filesystem::path& sourceRoot);

} // namespace Brambleton::Nookfinder::Make
