/*
 * Finds built-in resources through the current AssetStore, which does the loading and owns the
 * results. Names lose their outer slashes and are placed under Resources/; a single lookup tries
 * extensions in turn, while a folder lookup takes the files the store lists.
 */
#include "engine/resources/Resources.hpp"

#include "engine/core/Log.hpp"
#include "engine/resources/AssetStore.hpp"

#include <array>
#include <string>

namespace Engine {
namespace {

constexpr std::array kExtensions{".json", ".png", ".wav", ".ogg", ".txt", ".ttf"};

std::string Trimmed(std::string_view path) {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    while (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    return std::string(path);
}

} // namespace

Object* Resources::Load(std::string_view path) {
    AssetStore& store = AssetStore::Current();
    const std::string base = "Resources/" + Trimmed(path);
    // The order settles ties: "/UI/Icon/" tries Resources/UI/Icon.json before
    // Resources/UI/Icon.png. The first file that exists ends the search, even if it fails to load.
    for (const char* extension : kExtensions) {
        const std::string candidate = base + extension;
        if (!store.Exists(candidate)) {
            continue;
        }
        Result<Object*> loaded = store.Load(candidate);
        if (!loaded) {
            Log::Error("Resources: " + loaded.error());
            return nullptr;
        }
        return *loaded;
    }
    return nullptr;
}

std::vector<Object*> Resources::LoadAll(std::string_view folder) {
    AssetStore& store = AssetStore::Current();
    std::vector<Object*> found;
    for (const std::string& file : store.List("Resources/" + Trimmed(folder))) {
        Result<Object*> loaded = store.Load(file);
        // Files of a kind without a loader are skipped silently. They are told apart by how the
        // error text begins, so rewording that message would make them log here.
        if (loaded) {
            found.push_back(*loaded);
        } else if (loaded.error().rfind("no loader", 0) != 0) {
            Log::Error("Resources: " + loaded.error());
        }
    }
    return found;
}

} // namespace Engine
