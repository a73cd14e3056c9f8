#pragma once
// Fetches package lists and asset packages from the package server into a cache folder under the data
// folder, with version files, and fetches again only what is newer; reports each finished or failed list
// or package to its listeners. Kept across scene loads.

#include "toolkit/core/singleton/MonoSingleton.hpp"
#include "toolkit/promotion/pub/DownloadDatas.hpp"

#include "engine/net/Http.hpp"
#include "engine/routine/Routine.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brambleton::TovelPub {

class AssetsDownloader : public Tools::MonoSingleton<AssetsDownloader> {
public:
    using Listener =
        std::function<void(const std::string& path, const std::shared_ptr<DownloadDatas>& datas)>;
    using ListenerId = std::uint32_t;

    static inline int maxTries = 20;
    // Seconds between attempts; tests shorten it.
    static inline float delayTries = 2.0f;
    static constexpr int manifestHeader = DownloadDatas::manifestHeader;
    static constexpr int bundleInfosSize = DownloadDatas::bundleInfosSize;

    std::string assetsCachePath = "Assets";
    std::string dirCache;
    int cacheCleanTime = 7;
    float requestTimeout = 30.0f;
    std::size_t maxDownloadBytes = 64u << 20;
    // Paths being downloaded; a path already here is not requested again.
    std::vector<std::string> currDown;

    void Init() override;

    void DownloadListManifest(const std::string& pathMainManifest, std::shared_ptr<DownloadDatas> datas);
    void DownloadBundleManifest(const std::string& pathManifest, std::shared_ptr<DownloadDatas> datas);

    ListenerId SubscribePartCompleted(Listener listener);
    ListenerId SubscribeFailed(Listener listener);
    void Unsubscribe(ListenerId id);

    std::string GetCachePath() const { return assetsCachePath + dirCache + "/"; }
    // A plain folder name, or empty.
    void SetDirectoryCache(const std::string& directory);

    // Deletes every cached file not used for more than cacheCleanTime days.
    void CleanCache();

protected:
    void Awake() override;

private:
    struct Subscription {
        ListenerId id;
        bool failed;
        Listener listener;
    };

    Engine::Routine DownloadMainManifest(std::string path, std::shared_ptr<DownloadDatas> downDatas);
    Engine::Routine DownloadAssetBundle(std::string manifestPath, std::shared_ptr<DownloadDatas> downDatas);
    // Opens the cached package and fills the entry; false (logged) when it cannot be used.
    bool SetDataBundle(BundleDatas& entry);
    void Raise(bool failed, const std::string& path, const std::shared_ptr<DownloadDatas>& datas);
    void EndDownload(const std::string& path);
    std::shared_ptr<Engine::HttpOperation> Request(const std::string& address) const;

    std::vector<Subscription> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace Brambleton::TovelPub
