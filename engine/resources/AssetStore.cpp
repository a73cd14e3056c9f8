#include "engine/resources/AssetStore.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace Engine {
namespace {

AssetStore* current = nullptr;

std::unordered_map<std::string, AssetStore::Loader>& Loaders() {
    static std::unordered_map<std::string, AssetStore::Loader> loaders;
    return loaders;
}

std::string Normalise(std::string_view path) {
    std::string normal(path);
    std::replace(normal.begin(), normal.end(), '\\', '/');
    while (!normal.empty() && normal.front() == '/') {
        normal.erase(normal.begin());
    }
    return normal;
}

// A loader's libraries may throw (JSON, files, decoders); what they throw is this asset's error.
Result<std::unique_ptr<Object>> LoadGuarded(const AssetStore::Loader& loader,
                                            const std::filesystem::path& file, const std::string& name) {
    try {
        return loader(file, name);
    } catch (const std::exception& thrown) {
        return Fail(name + ": " + thrown.what());
    }
}

} // namespace

AssetStore::AssetStore(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {
    assert(current == nullptr && "only one engine runs at a time");
    current = this;
}

AssetStore::~AssetStore() {
    loaded_.clear();
    adopted_.clear();
    current = nullptr;
}

AssetStore& AssetStore::Current() {
    assert(current != nullptr && "no engine is running");
    return *current;
}

bool AssetStore::HasCurrent() {
    return current != nullptr;
}

bool AssetStore::RegisterLoader(std::string extension, Loader loader) {
    Loaders()[std::move(extension)] = std::move(loader);
    return true;
}

Result<Object*> AssetStore::Load(std::string_view path) {
    const std::string name = Normalise(path);
    lastUse_[name] = generation_;
    if (!loading_.empty()) {
        dependencies_[loading_.back()].push_back(name);
    }
    if (const auto found = loaded_.find(name); found != loaded_.end()) {
        return found->second.get();
    }
    if (name.empty() || name.find("..") != std::string::npos) {
        return Fail("'" + std::string(path) + "' is not a content path");
    }
    const std::filesystem::path file = root_ / name;
    const std::string extension = std::filesystem::path(name).extension().string();
    const auto loader = Loaders().find(extension);
    if (loader == Loaders().end()) {
        return Fail("no loader for '" + extension + "' files (" + name + ")");
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return Fail("missing asset " + name + " (looked in " + root_.string() +
                    (error ? ": " + error.message() : std::string()) + ")");
    }
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
        std::string cycle;
        for (auto at = std::find(loading_.begin(), loading_.end(), name); at != loading_.end(); ++at) {
            cycle += *at + " -> ";
        }
        return Fail("include cycle: " + cycle + name);
    }
    loading_.push_back(name);
    Result<std::unique_ptr<Object>> asset = LoadGuarded(loader->second, file, name);
    loading_.pop_back();
    if (!asset) {
        return Fail(asset.error());
    }
    Object* loadedAsset = asset->get();
    loadedAsset->SetName(std::filesystem::path(name).stem().string());
    loaded_[name] = std::move(*asset);
    return loadedAsset;
}

namespace {

bool IsPicture(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

} // namespace

std::size_t AssetStore::ReleaseUnusedPictures() {
    // Everything the kept assets (all but pictures, and pictures asked for since) asked for stays,
    // transitively: a picture drawn from an atlas keeps the atlas.
    std::unordered_set<std::string> held;
    std::vector<std::string> pending;
    for (const auto& [name, asset] : loaded_) {
        if (!IsPicture(name) || lastUse_[name] >= generation_) {
            pending.push_back(name);
        }
    }
    while (!pending.empty()) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        if (const auto found = dependencies_.find(name); found != dependencies_.end()) {
            for (const std::string& dependency : found->second) {
                if (held.insert(dependency).second) {
                    pending.push_back(dependency);
                }
            }
        }
    }
    std::size_t released = 0;
    for (auto entry = loaded_.begin(); entry != loaded_.end();) {
        const std::string& name = entry->first;
        if (IsPicture(name) && lastUse_[name] < generation_ && !held.contains(name)) {
            dependencies_.erase(name);
            entry = loaded_.erase(entry);
            ++released;
        } else {
            ++entry;
        }
    }
    ++generation_;
    return released;
}

bool AssetStore::Exists(std::string_view path) const {
    const std::string name = Normalise(path);
    std::error_code error;
    return loaded_.contains(name) || std::filesystem::is_regular_file(root_ / name, error);
}

std::vector<std::string> AssetStore::List(std::string_view folder) const {
    std::vector<std::string> files;
    const std::string base = Normalise(folder);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / base, error)) {
        if (entry.is_regular_file()) {
            files.push_back((std::filesystem::path(base) / entry.path().filename()).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

Object* AssetStore::Adopt(std::unique_ptr<Object> asset) {
    return adopted_.emplace_back(std::move(asset)).get();
}

void AssetStore::Release(Object& asset) {
    if (current == nullptr) {
        return;
    }
    for (auto entry = current->loaded_.begin(); entry != current->loaded_.end(); ++entry) {
        if (entry->second.get() == &asset) {
            current->loaded_.erase(entry);
            return;
        }
    }
    const auto adopted = std::find_if(current->adopted_.begin(), current->adopted_.end(),
                                      [&asset](const auto& held) { return held.get() == &asset; });
    if (adopted != current->adopted_.end()) {
        current->adopted_.erase(adopted);
        return;
    }
    Log::Warning("Destroy: " + asset.name() + " is not owned by the engine and was left alone");
}

} // namespace Engine
