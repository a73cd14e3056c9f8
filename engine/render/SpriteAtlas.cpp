/*
 * Reads atlas files and finds the atlas region that stands in for a content picture. FindPicture
 * asks Listing for the atlas, loads the atlas's picture through the store and cuts a sprite out of
 * it. The holder registered at the end goes through Listing as well, so both pick an atlas by the
 * same rule.
 */
#include "engine/render/SpriteAtlas.hpp"

#include "engine/data/JsonText.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/resources/AssetStore.hpp"

#include <algorithm>

namespace Engine {

// {"picture": "Pictures/Atlases/Hud.png", "regions": {"Pictures/Common/HintIcon.png": [x, y, w, h]}}
Result<std::unique_ptr<Object>> ReadAtlas(const std::filesystem::path& file, const std::string& path) {
    Result<std::string> text = ReadAllText(file);
    if (!text) {
        return Fail(text.error());
    }
    Result<nlohmann::json> json = ParseJson(*text);
    if (!json) {
        return Fail(path + ": " + json.error());
    }
    const auto picture = json->find("picture");
    const auto regions = json->find("regions");
    // The JSON library's find gives end() for a value that is not an object, so the two lookups
    // may come before the type check. The end() tests must stay ahead of is_string and is_object,
    // which read through the iterators.
    if (!json->is_object() || picture == json->end() || !picture->is_string() || regions == json->end() ||
        !regions->is_object()) {
        return Fail(path + ": an atlas needs \"picture\" (a content path) and \"regions\" (an object)");
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->picture_ = picture->get<std::string>();
    for (const auto& [name, rect] : regions->items()) {
        // Checked before the conversions below, since get<float> throws on a value such as a
        // string. One bad region rejects the whole atlas.
        if (!rect.is_array() || rect.size() != 4 ||
            !std::all_of(rect.begin(), rect.end(), [](const nlohmann::json& n) { return n.is_number(); })) {
            return Fail(path + ": the region of " + name + " must be [x, y, width, height]");
        }
        atlas->regions_[name] =
            Rect{rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
    }
    return std::unique_ptr<Object>(std::move(atlas));
}

namespace {

// Prefetching a packed picture decodes its atlas's picture; a damaged atlas is left for loading to report.

} // namespace

std::optional<Rect> SpriteAtlas::Region(const std::string& picture) const {
    const auto found = regions_.find(picture);
    return found != regions_.end() ? std::optional<Rect>(found->second) : std::nullopt;
}

Result<const SpriteAtlas*> SpriteAtlas::Listing(AssetStore& store, const std::string& picture) {
    // An atlas's own picture is never packed.
    if (picture.starts_with(std::string(kFolder) + "/")) {
        // FindPicture loads the atlas's picture through the store, and the picture loader asks
        // Listing again; this answer ends that second round without a search.
        return nullptr;
    }
    for (const std::string& file : store.List(kFolder)) {
        if (!file.ends_with(".atlas")) {
            continue;
        }
        Result<Object*> loaded = store.Load(file);
        // A failed load ends the search with an error, because the atlas that failed might be the
        // one listing the picture.
        if (!loaded) {
            return Fail(loaded.error());
        }
        const auto* atlas = dynamic_cast<const SpriteAtlas*>(*loaded);
        // The first atlas in the store's listing order wins when several list the same picture.
        if (atlas != nullptr && atlas->Region(picture)) {
            return atlas;
        }
    }
    return nullptr;
}

Result<std::unique_ptr<Sprite>> SpriteAtlas::FindPicture(AssetStore& store, const std::string& picture) {
    const Result<const SpriteAtlas*> atlas = Listing(store, picture);
    if (!atlas) {
        return Fail(atlas.error());
    }
    if (*atlas == nullptr) {
        // A null sprite in a successful result means "not packed", which callers must tell apart
        // from an error.
        return std::unique_ptr<Sprite>();
    }
    Result<Object*> pixels = store.Load((*atlas)->picture());
    if (!pixels) {
        return Fail("the atlas " + (*atlas)->name() + ": " + pixels.error());
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->SetTypeInfo(TypeOf<Sprite>());
    sprite->SetPicture(dynamic_cast<Sprite*>(*pixels));
    // Region has a value here, because Listing returns an atlas only after finding this picture in
    // it.
    sprite->rect = *(*atlas)->Region(picture);
    return sprite;
}

void RegisterSpriteAtlas() {
    AssetStore::RegisterLoader(".atlas", ReadAtlas);
    AssetStore::RegisterHolder([](AssetStore& store, const std::string& picture) {
        const Result<const SpriteAtlas*> atlas = SpriteAtlas::Listing(store, picture);
        // An atlas error gives the same answer as an unpacked picture: no holder.
        return atlas && *atlas != nullptr ? std::optional<std::string>((*atlas)->picture()) : std::nullopt;
    });
}

} // namespace Engine
