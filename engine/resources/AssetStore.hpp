#pragma once
// Assets by their path under the content folder, loaded once and shared: templates, data assets,
// pictures, sounds, texts. Each file kind has a loader, registered by the subsystem that owns it.

#include "engine/core/Object.hpp"
#include "engine/core/Result.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class AssetStore {
public:
    // Reads one file (absolute path) into an asset; `path` is its content-relative name, for messages.
    using Loader = std::function<Result<std::unique_ptr<Object>>(const std::filesystem::path& file,
                                                                 const std::string& path)>;

    explicit AssetStore(std::filesystem::path contentRoot);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    static AssetStore& Current();
    static bool HasCurrent();

    // Registers the loader of a file extension (".png"); done once per process, beside the asset type.
    static bool RegisterLoader(std::string extension, Loader loader);

    const std::filesystem::path& root() const { return root_; }
    // The asset at the content-relative path (with its extension), loading it on first use.
    Result<Object*> Load(std::string_view path);
    bool Exists(std::string_view path) const;
    // Content-relative paths of the files directly in a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    // Keeps an asset made at run time, so it lives as loaded ones do.
    Object* Adopt(std::unique_ptr<Object> asset);
    // Frees an asset this store owns (the end of Destroy for assets and templates).
    static void Release(Object& asset);

private:
    std::filesystem::path root_;
    std::unordered_map<std::string, std::unique_ptr<Object>> loaded_;
    std::vector<std::unique_ptr<Object>> adopted_;
};

} // namespace Engine
