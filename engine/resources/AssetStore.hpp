#pragma once
// Assets by their path under the content folder, loaded once and shared: templates, data assets,
// pictures, sounds, texts. Each file kind has a loader, registered by the subsystem that owns it.

#include "engine/core/Object.hpp"
#include "engine/core/Result.hpp"
#include "engine/core/WorkerPool.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

    // A loader in two halves, for files whose reading can leave the main thread: the decoder touches
    // nothing the engine shares, so it may run on a worker, and returns the finish, which makes the
    // asset on the main thread.
    using Finish = std::function<Result<std::unique_ptr<Object>>()>;
    using Decoder = std::function<Result<Finish>(const std::filesystem::path& file, const std::string& path)>;

    explicit AssetStore(std::filesystem::path contentRoot);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    static AssetStore& Current();
    static bool HasCurrent();

    // Registers the loader of a file extension (".png"); done once per process, beside the asset type.
    static bool RegisterLoader(std::string extension, Loader loader);
    // Registers a decoder (".png"); it also serves as the extension's loader when nothing was fetched.
    static bool RegisterDecoder(std::string extension, Decoder decoder);
    // Where the contents of a file packed into another are kept (a picture in an atlas): the content
    // path of the file to decode in its place, or nothing. Prefetch decodes that file instead, as
    // loading a packed file reads only its holder. Registered once, by the subsystem that packs.
    using Holder = std::function<std::optional<std::string>(AssetStore& store, const std::string& path)>;
    static bool RegisterHolder(Holder holder);

    const std::filesystem::path& root() const { return root_; }
    // The decoding threads, for other decoding that must not hold up a frame (a downloaded picture).
    WorkerPool& workers() { return workers_; }
    // The asset at the content-relative path (with its extension), loading it on first use.
    Result<Object*> Load(std::string_view path);
    // Starts decoding on worker threads the assets of these paths that have a decoder and are neither
    // loaded nor under way, so that Load finds them ready or nearly so. Paths that Load would refuse
    // (missing files, say) are left for it to report.
    void Prefetch(const std::vector<std::string>& paths);
    bool Exists(std::string_view path) const;
    bool IsLoaded(std::string_view path) const;
    // Content-relative paths of the files directly in a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    // Keeps an asset made at run time, so it lives as loaded ones do.
    Object* Adopt(std::unique_ptr<Object> asset);
    // Frees an asset this store owns (the end of Destroy for assets and templates).
    static void Release(Object& asset);

    // Pictures are the bulk of an act's memory. When a scene replaces the others, the pictures nothing
    // asked for since the previous such change are freed, unless a template or data asset still holds
    // them (those stay for the whole run); references to a freed picture read as none, and it loads
    // again when asked for. Returns how many were freed.
    std::size_t ReleaseUnusedPictures();

private:
    std::filesystem::path root_;
    std::unordered_map<std::string, std::unique_ptr<Object>> loaded_;
    // The generation each asset was last asked for in; the generation changes at each release.
    std::unordered_map<std::string, std::uint64_t> lastUse_;
    // What each asset asked for while it was being read (a template's pictures, say).
    std::unordered_map<std::string, std::vector<std::string>> dependencies_;
    std::vector<std::string> loading_;
    std::uint64_t generation_ = 0;
    std::vector<std::unique_ptr<Object>> adopted_;
    // Decodings under way, by asset name; Load takes them.
    struct Fetch {
        std::shared_ptr<WorkerPool::Task> task;
        std::shared_ptr<std::optional<Result<Finish>>> decoded;
    };
    std::unordered_map<std::string, Fetch> fetching_;
    // Last, so that its threads stop before anything they write to goes away.
    WorkerPool workers_;

    Result<std::unique_ptr<Object>> Read(const std::string& name, const std::filesystem::path& file,
                                         const Loader& loader);
};

} // namespace Engine
