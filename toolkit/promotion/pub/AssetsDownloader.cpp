/*
 * Fetches a versioned list of packages and the packages it names, keeps them on disk, and tells
 * subscribers how each started download ended. DownloadMainManifest compares the list with the
 * cached one; the caller then asks for packages by manifest address, and DownloadAssetBundle works
 * on the matching entry, using the cache or the server. Both enter their address in currDown, so
 * an address is not fetched twice at the same time. The shared DownloadDatas carries versions, try
 * counts and opened packages from step to step. Retrying is left to the subscribers.
 */
#include "toolkit/promotion/pub/AssetsDownloader.hpp"

#include "toolkit/promotion/CacheFiles.hpp"
#include "toolkit/promotion/ServerLinks.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "engine/io/SafeNames.hpp"

#include <algorithm>

namespace Brambleton::TovelPub {
namespace {

namespace fs = std::filesystem;

// Gives an empty string both for a missing file and for one that cannot be read. Reading also
// marks the file as used, which is what the cleaning of unused files goes by.
std::string ReadCachedText(const fs::path& file) {
    if (!Engine::FileExists(file)) {
        return {};
    }
    Engine::Result<std::string> text = Engine::ReadAllText(file);
    if (!text) {
        Engine::Log::Error("AssetsDownloader: " + text.error());
        return {};
    }
    Tools::CacheFiles::MarkUsed(file);
    return *text;
}

// A missing file counts as -1, below version 0, so even a first download with version 0 is newer
// (0 > -1).
int CachedVersion(const fs::path& file) {
    return Engine::FileExists(file) ? DownloadDatas::ParseVersion(ReadCachedText(file)) : -1;
}

// Errors are logged, not returned. The result of create_directories is not looked at, since
// without the folder the write fails and is logged.
void Store(const fs::path& file, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (Engine::Result<void> written = Engine::WriteAllBytesAtomic(file, bytes); !written) {
        Engine::Log::Error("AssetsDownloader: " + written.error());
    }
}

void Remove(const fs::path& file) {
    if (Engine::Result<void> removed = Engine::DeleteFile(file); !removed) {
        Engine::Log::Error("AssetsDownloader: " + removed.error());
    }
}

// The folder of a manifest's address, with the separators a server address needs.
std::string FolderOf(std::string address) {
    std::replace(address.begin(), address.end(), '\\', '/');
    address = address.substr(0, address.rfind('/'));
    if (const std::size_t single = address.find(":/");
        single != std::string::npos && address.compare(single, 3, "://") != 0) {
        address.replace(single, 2, "://");
    }
    return address;
}

} // namespace

void AssetsDownloader::Awake() {
    std::string data = Engine::Paths::PersistentDataPath().string();
    std::replace(data.begin(), data.end(), '\\', '/');
    assetsCachePath = data + "/" + "Assets" + "/";
    std::error_code error;
    fs::create_directories(assetsCachePath, error);
    if (error) {
        Engine::Log::Error("AssetsDownloader: cannot make the cache folder " + assetsCachePath + ": " +
                           error.message());
    }
    // Without a connection nothing is cleaned, because a deleted package could not be fetched
    // again.
    if (Engine::Http::IsReachable()) {
        CleanCache();
    }
}

void AssetsDownloader::Init() {
    MonoSingleton::Init();
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

void AssetsDownloader::SetDirectoryCache(const std::string& directory) {
    // The name becomes part of a path, so it must be a single plain name, or empty. A refused name
    // leaves the previous folder in use.
    if (!directory.empty() && !Engine::IsPlainFileName(directory)) {
        Engine::Log::Error("AssetsDownloader: the cache folder name '" + directory + "' is not a plain name");
        return;
    }
    dirCache = directory;
}

void AssetsDownloader::CleanCache() {
    const fs::path folder = GetCachePath();
    if (!Engine::IsInsideFolder(folder, Engine::Paths::PersistentDataPath())) {
        Engine::Log::Error("AssetsDownloader: the cache folder " + folder.string() +
                           " is not under the data folder; nothing is cleaned");
        return;
    }
    Tools::CacheFiles::DeleteUnusedFor(folder, cacheCleanTime);
}

void AssetsDownloader::DownloadListManifest(const std::string& pathMainManifest,
                                            std::shared_ptr<DownloadDatas> datas) {
    // The routine takes the address and the list by value, because it goes on after this call has
    // returned and the caller's string may be gone.
    StartCoroutine(DownloadMainManifest(pathMainManifest, std::move(datas)));
}

void AssetsDownloader::DownloadBundleManifest(const std::string& pathManifest,
                                              std::shared_ptr<DownloadDatas> datas) {
    StartCoroutine(DownloadAssetBundle(pathManifest, std::move(datas)));
}

AssetsDownloader::ListenerId AssetsDownloader::SubscribePartCompleted(Listener listener) {
    // Both kinds of listener share one list and one id counter, so an id is unique across them and
    // is enough for Unsubscribe.
    listeners_.push_back({nextId_, false, std::move(listener)});
    return nextId_++;
}

AssetsDownloader::ListenerId AssetsDownloader::SubscribeFailed(Listener listener) {
    listeners_.push_back({nextId_, true, std::move(listener)});
    return nextId_++;
}

void AssetsDownloader::Unsubscribe(ListenerId id) {
    std::erase_if(listeners_, [id](const Subscription& entry) { return entry.id == id; });
}

void AssetsDownloader::Raise(bool failed, const std::string& path,
                             const std::shared_ptr<DownloadDatas>& datas) {
    // A listener may unsubscribe (or subscribe) while it is called.
    const std::vector<Subscription> listeners = listeners_;
    // A listener removed during this pass is still called from the copy, so it has to check that
    // its owner exists.
    for (const Subscription& entry : listeners) {
        if (entry.failed == failed) {
            entry.listener(path, datas);
        }
    }
}

void AssetsDownloader::EndDownload(const std::string& path) {
    std::erase(currDown, path);
}

std::shared_ptr<Engine::HttpOperation> AssetsDownloader::Request(const std::string& address) const {
    // Lists, package manifests and packages share these limits, so maxBytes must leave room for
    // the largest package.
    return Engine::Http::Get(
        {.url = address, .timeoutSeconds = requestTimeout, .maxBytes = maxDownloadBytes});
}

Engine::Routine AssetsDownloader::DownloadMainManifest(std::string path,
                                                       std::shared_ptr<DownloadDatas> downDatas) {
    // A second request for an address in progress ends here without an event; listeners hear only
    // of the first one, with its list.
    if (std::find(currDown.begin(), currDown.end(), path) != currDown.end()) {
        co_return;
    }
    const std::optional<std::string> fileName = Tools::ServerLinks::FileName(path);
    // The last part of the address names the cached file, so an address that yields none is turned
    // away before any request. No event is raised, hence no retry follows.
    if (!fileName) {
        Engine::Log::Error("AssetsDownloader: the list address " + path +
                           " does not end in a plain file name");
        co_return;
    }
    currDown.push_back(path);
    const std::shared_ptr<Engine::HttpOperation> request = Request(path);
    Engine::WaitUntil done{[request] { return request->isDone(); }};
    co_await done;

    const Engine::HttpResponse& response = request->response();
    const fs::path cached = fs::path(assetsCachePath) / *fileName;
    if (response.ok() && !response.body.empty()) {
        std::string error;
        auto datas = std::make_shared<DownloadDatas>(DownloadDatas::Parse(response.text(), &error));
        if (!error.empty()) {
            Engine::Log::Error("AssetsDownloader: " + path + ": " + error);
        }
        // Read before Store replaces the file, as the old names are needed to find packages the
        // new list has dropped. With version 4 cached and 5 received, a package named only in the
        // old list loses its file and its manifest; with 5 and 5 nothing is removed or stored.
        const std::string cachedText = ReadCachedText(cached);
        datas->shouldUpdate =
            datas->version > (Engine::FileExists(cached) ? DownloadDatas::ParseVersion(cachedText) : -1);
        if (datas->shouldUpdate) {
            for (const BundleDatas& old : DownloadDatas::Parse(cachedText).datas) {
                if (datas->Find(old.name) == nullptr) {
                    Remove(fs::path(GetCachePath()) / old.name);
                    Remove(fs::path(GetCachePath()) / (old.name + ".manifest"));
                }
            }
            Store(cached, response.body);
        }
        // The address leaves currDown before the listeners run, so one of them may ask for it
        // again at once.
        EndDownload(path);
        Raise(false, path, datas);
        co_return;
    }
    // A successful answer with an empty body is handled as a failure too.
    Engine::Log::Error((response.ok() ? std::string("an empty list") : response.error) + " " + path);
    EndDownload(path);
    std::shared_ptr<DownloadDatas> list = downDatas;
    // A first attempt brings no list and starts from the cached one. A retry hands back the list
    // of the last failure, so tries keeps growing towards the limit instead of starting over.
    if (list == nullptr) {
        list = std::make_shared<DownloadDatas>(DownloadDatas::Parse(ReadCachedText(cached)));
    }
    ++list->tries;
    Raise(true, path, list);
}

// Opens the package file on disk and hands its ownership to the entry. On failure the entry is not
// changed, and the package and its manifest are removed.
bool AssetsDownloader::SetDataBundle(BundleDatas& entry) {
    const fs::path file = fs::path(GetCachePath()) / entry.name;
    Engine::Result<std::unique_ptr<Engine::AssetPackage>> package =
        Engine::AssetPackage::Open(file, entry.name);
    if (!package) {
        Engine::Log::Error("AssetsDownloader: " + package.error());
        // A package that cannot be used is not kept, so the next attempt fetches it afresh.
        Remove(file);
        Remove(fs::path(GetCachePath()) / (entry.name + ".manifest"));
        return false;
    }
    Tools::CacheFiles::MarkUsed(file);
    entry.bundle = std::move(*package);
    entry.isDone = true;
    // Right after a fresh download the new manifest is not stored yet, so this gives the old
    // version, or -1; DownloadAssetBundle then sets the received one.
    entry.version = CachedVersion(fs::path(GetCachePath()) / (entry.name + ".manifest"));
    entry.mainAssetTemplate = entry.bundle->FirstTemplate();
    return true;
}

Engine::Routine AssetsDownloader::DownloadAssetBundle(std::string manifestPath,
                                                      std::shared_ptr<DownloadDatas> downDatas) {
    if (std::find(currDown.begin(), currDown.end(), manifestPath) != currDown.end() || downDatas == nullptr) {
        co_return;
    }
    const std::string name =
        fs::path(Tools::ServerLinks::FileName(manifestPath).value_or("")).stem().string();
    BundleDatas* entry = downDatas->Find(name);
    if (name.empty() || entry == nullptr) {
        Engine::Log::Error("AssetsDownloader: no package of the list is named by " + manifestPath);
        co_return;
    }
    currDown.push_back(manifestPath);
    const fs::path cachedManifest = fs::path(GetCachePath()) / (name + ".manifest");
    // The server is asked nothing when neither the list nor the entry calls for an update.
    bool fromCache = !downDatas->shouldUpdate && !entry->shouldUpdate;
    // A package that a cut run left missing or unreadable is fetched again, whatever the versions say
    // (SetDataBundle has let go of what was left of it).
    if (fromCache && !SetDataBundle(*entry)) {
        Engine::Log::Warning("AssetsDownloader: the cached package " + name + " is fetched again");
        entry->shouldUpdate = true;
        fromCache = false;
    } else if (fromCache) {
        // Equal versions tell AdsAssetsLoader::Place that the package has not changed.
        entry->oldVersion = entry->version;
    }
    std::string failure;
    if (!fromCache) {
        // Only attempts that go to the server count. AdsAssetsLoader::Failed holds this number
        // against maxTries.
        ++entry->tries;
        const std::shared_ptr<Engine::HttpOperation> manifest = Request(manifestPath);
        Engine::WaitUntil manifestDone{[manifest] { return manifest->isDone(); }};
        co_await manifestDone;
        // The list is shared and may change during the wait, so the entry is looked up again by
        // name; the same is done after the package request.
        entry = downDatas->Find(name);
        if (!manifest->response().ok()) {
            failure = manifestPath + " " + manifest->response().error;
        } else {
            const int received = DownloadDatas::ParseVersion(manifest->response().text());
            // An entry already marked, by a failed attempt or an unusable cached package, skips
            // the comparison and is fetched even at the same version. Otherwise 4 received against
            // 3 cached leads to a download, and 3 against 3 does not.
            if (!entry->shouldUpdate) {
                entry->shouldUpdate = received > CachedVersion(cachedManifest);
            }
            fromCache = !entry->shouldUpdate;
        }
        if (failure.empty() && !fromCache) {
            // Taken before the files change: with 3 on disk and 4 received, the entry ends with
            // oldVersion 3 and version 4.
            if (Engine::FileExists(cachedManifest)) {
                entry->oldVersion = CachedVersion(cachedManifest);
            }
            // The package lies beside its manifest, under the same name without the extension:
            // "pub/timbre.manifest" leads to "pub/timbre".
            const std::string address = FolderOf(manifestPath) + "/" + name;
            const std::shared_ptr<Engine::HttpOperation> package = Request(address);
            Engine::WaitUntil packageDone{[package] { return package->isDone(); }};
            co_await packageDone;
            entry = downDatas->Find(name);
            if (!package->response().ok()) {
                failure = address + " " + package->response().error;
            } else {
                // The manifest goes in only once its package is whole on disk and opens, so a cached
                // manifest always names a usable package.
                Store(fs::path(GetCachePath()) / name, package->response().body);
                if (!SetDataBundle(*entry)) {
                    failure = address + " is not a usable package";
                } else {
                    Store(cachedManifest, manifest->response().body);
                    entry->version = DownloadDatas::ParseVersion(manifest->response().text());
                }
            }
        }
    }
    // Success and failure both pass here, so a failed address is free again by the time a retry
    // asks for it.
    EndDownload(manifestPath);
    if (!failure.empty()) {
        Engine::Log::Error(failure);
        Raise(true, manifestPath, downDatas);
        co_return;
    }
    Raise(false, manifestPath, downDatas);
}

void RegisterAssetsDownloader() {
    Engine::Reflect<AssetsDownloader>("AssetsDownloader")
        .Base<Engine::Component>()
        .Field("cacheCleanTime", &AssetsDownloader::cacheCleanTime)
        .Field("requestTimeout", &AssetsDownloader::requestTimeout);
}

} // namespace Brambleton::TovelPub
