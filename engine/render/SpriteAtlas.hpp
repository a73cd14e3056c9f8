#pragma once
// Small pictures packed into one picture by the content tool, so that a GPU draws them from one texture
// in one call. A .atlas file in Pictures/Atlases names its picture and the region each packed picture
// takes; loading a picture it lists gives that region of the atlas's texture, so scenes keep naming the
// pictures themselves and never see the atlas. The list of regions stays loaded; the atlas's picture is
// freed with the last of its pictures.

#include "engine/core/Object.hpp"
#include "engine/core/Result.hpp"
#include "engine/math/Rect.hpp"
#include "engine/render/Sprite.hpp"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Engine {

class AssetStore;

class SpriteAtlas : public Object {
public:
    // The folder whose atlases stand in for the pictures they list.
    static constexpr const char* kFolder = "Pictures/Atlases";

    // The sprite of a content picture's region in the atlas that lists it; null when none does.
    static Result<std::unique_ptr<Sprite>> FindPicture(AssetStore& store, const std::string& picture);
    // The atlas that lists a content picture; null when none does.
    static Result<const SpriteAtlas*> Listing(AssetStore& store, const std::string& picture);

    // The region of a packed picture, in the atlas's pixels from its lower-left corner.
    std::optional<Rect> Region(const std::string& picture) const;
    // The content path of the atlas's picture, which is loaded while any of its pictures is.
    const std::string& picture() const { return picture_; }

private:
    friend Result<std::unique_ptr<Object>> ReadAtlas(const std::filesystem::path&, const std::string&);

    std::string picture_;
    std::unordered_map<std::string, Rect> regions_;
};

} // namespace Engine
