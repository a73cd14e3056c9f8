/*
 * Turns the packages that AssetsDownloader delivers into scene objects. Start subscribes and asks
 * for the main list; when the list completes, PartCompleted requests its packages with that same
 * list, and each finished package comes back to PartCompleted to become the frame, the badge or an
 * entry. Packages arrive in no fixed order, so entries that come before the frame wait in the
 * queue for WaitingQueue to place them. Failed schedules the retries, and OnDisable destroys the
 * objects and drops the list.
 */
#include "toolkit/promotion/pub/AdsAssetsLoader.hpp"

#include "toolkit/promotion/ServerLinks.hpp"
#include "toolkit/promotion/pub/AssetsResources.hpp"
#include "toolkit/promotion/pub/ReturnHome.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"

#include <algorithm>
#include <filesystem>

namespace Brambleton::TovelPub {
namespace {

using Self = AdsAssetsLoader;

// The package name is the file name without its last extension: "pub/timbre.manifest" gives
// "timbre". An address with no usable file name gives an empty string.
std::string PackageNameOf(const std::string& path) {
    return std::filesystem::path(Tools::ServerLinks::FileName(path).value_or("")).stem().string();
}

} // namespace

void AdsAssetsLoader::Awake() {
    if (removeOnCreate) {
        Engine::Destroy(this);
    }
}

void AdsAssetsLoader::Start() {
    AssetsDownloader& downloader = *AssetsDownloader::Instance();
    // The downloader calls listeners from a copy of its list, so one can still be called after it
    // was unsubscribed. The reference lets such a call find out that the loader is gone.
    const Engine::Ref<Self> self(this);
    subscriptions_.push_back(
        downloader.SubscribePartCompleted([self](const std::string& path, const auto& list) {
            if (Self* loader = self.get()) {
                loader->PartCompleted(path, list);
            }
        }));
    subscriptions_.push_back(downloader.SubscribeFailed([self](const std::string& path, const auto& list) {
        if (Self* loader = self.get()) {
            loader->Failed(path, list);
        }
    }));
    // Asked for only after both subscriptions are in place, so no event is missed. The null list
    // marks a first attempt, and with an empty address the loader stays idle.
    if (!mainManifest.empty()) {
        downloader.DownloadListManifest(mainManifest, nullptr);
    }
}

void AdsAssetsLoader::OnDisable() {
    for (Engine::Ref<Engine::GameObject>& made : content) {
        Engine::Destroy(made.get());
    }
    content.clear();
    Engine::Destroy(main.get());
    if (stamp != nullptr) {
        Engine::Destroy(stamp->gameObject());
    }
    downDatas.reset(); // the packages go with the last list that holds them
    built_.clear();
    mainReady = stampReady = false;
    // At shutdown the downloader may already be gone, and its subscriptions with it.
    if (AssetsDownloader* downloader = AssetsDownloader::TryGetInstance()) {
        for (const AssetsDownloader::ListenerId id : subscriptions_) {
            downloader->Unsubscribe(id);
        }
    }
    subscriptions_.clear();
}

// Makes a copy of the package's main template under the parent. The result is null, with a logged
// error, when the package is not open or has no template that loads.
Engine::GameObject* AdsAssetsLoader::Create(const BundleDatas& entry, Engine::Transform* parent) {
    if (entry.bundle == nullptr || entry.mainAssetTemplate.empty()) {
        Engine::Log::Error("AdsAssetsLoader: the package " + entry.name + " has no template");
        return nullptr;
    }
    Engine::Result<Engine::GameObject*> original = entry.bundle->LoadTemplate(entry.mainAssetTemplate);
    if (!original) {
        Engine::Log::Error("AdsAssetsLoader: " + original.error());
        return nullptr;
    }
    return Engine::Instantiate(**original, parent);
}

void AdsAssetsLoader::PartCompleted(const std::string& path, const std::shared_ptr<DownloadDatas>& list) {
    // Sharing the list keeps its opened packages alive while objects made from them are in the
    // scene.
    downDatas = list;
    if (path == mainManifest) {
        for (const BundleDatas& entry : list->datas) {
            AssetsDownloader::Instance()->DownloadBundleManifest(link + "/" + entry.name + ".manifest", list);
        }
        return;
    }
    const BundleDatas* entry = list->Find(PackageNameOf(path));
    if (entry == nullptr || std::find(built_.begin(), built_.end(), entry->name) != built_.end()) {
        return;
    }
    built_.push_back(entry->name);
    if (entry->name == mainBundleName) {
        if (Engine::GameObject* frame = Create(*entry, transform())) {
            frame->SetActive(false);
            main = frame;
            // The frame was just made inactive, so the searches below have to include inactive
            // objects.
            if (auto* close = frame->GetComponentInChildren<ReturnHome>(true)) {
                close->root = frame;
            }
            comp = frame->GetComponentInChildren<Engine::VerticalLayoutGroup>(true);
            mainReady = true;
        }
    } else if (entry->name == timbreName) {
        if (Engine::GameObject* badge = Create(*entry, timbrePlace.get())) {
            auto* found = badge->GetComponent<StampAds>();
            // A badge without the component is given one, so stamp is set whenever stampReady is
            // true; the check at the end of this method relies on that.
            stamp = found != nullptr ? found : badge->AddComponent<StampAds>();
            badge->SetActive(true);
            stampReady = true;
        }
    } else if (mainReady) {
        Place(*entry);
    } else {
        // The name is queued, not the entry, because another list may take the place of this one
        // before the frame arrives. One waiting routine serves the whole queue.
        queue.push_back(entry->name);
        if (!waiting_) {
            waiting_ = true;
            StartCoroutine(WaitingQueue());
        }
    }
    // Frame and badge can come in either order, so the link is tried after each package and made
    // by whichever comes second.
    if (IsReady() && stamp->mainFrame == nullptr) {
        stamp->mainFrame = main;
    }
}

void AdsAssetsLoader::Place(const BundleDatas& entry) {
    if (comp == nullptr) {
        Engine::Log::Error("AdsAssetsLoader: the frame has no list for " + entry.name);
        return;
    }
    Engine::GameObject* made = Create(entry, comp->transform());
    if (made == nullptr) {
        return;
    }
    // The object's name carries its list position. The sort below reads it back with std::stoi,
    // which throws on a name that is not a number, so entries must not be renamed.
    made->SetName(std::to_string(entry.value));
    made->SetActive(true);
    if (auto* resources = made->GetComponent<AssetsResources>()) {
        resources->Link(link + "/");
        // An entry opened from the cache has equal versions and gives false; one that went from
        // version 3 to 4 gives true.
        resources->mustRedownload = entry.oldVersion != entry.version;
        resources->VersionDifference(resources->mustRedownload);
    }
    content.emplace_back(made);
    // The entries stand in ascending list position.
    std::erase(content, Engine::Ref<Engine::GameObject>());
    // Compares numbers, not text, so 2 comes before 10. Entries with equal positions stay in the
    // order they arrived.
    std::stable_sort(content.begin(), content.end(), [](const auto& a, const auto& b) {
        return std::stoi(a->name()) < std::stoi(b->name());
    });
    for (std::size_t index = 0; index < content.size(); ++index) {
        content[index]->transform()->SetSiblingIndex(static_cast<int>(index));
    }
}

Engine::Routine AdsAssetsLoader::WaitingQueue() {
    co_await Engine::WaitUntil{[this] { return mainReady; }};
    waiting_ = false;
    // The queue is emptied before placing starts. Names that the current list does not have are
    // skipped.
    for (const std::string& name : std::exchange(queue, {})) {
        if (const BundleDatas* entry = downDatas != nullptr ? downDatas->Find(name) : nullptr) {
            Place(*entry);
        }
    }
}

Engine::Routine AdsAssetsLoader::After(float seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds{seconds};
    action();
}

void AdsAssetsLoader::Failed(const std::string& path, const std::shared_ptr<DownloadDatas>& list) {
    if (BundleDatas* entry = list->Find(PackageNameOf(path)); entry != nullptr && path != mainManifest) {
        // Marks the entry so that the next attempt goes to the server instead of the cache. The
        // downloader counts the tries, and the captured list stays alive through the delay.
        entry->shouldUpdate = true;
        if (entry->tries < AssetsDownloader::maxTries) {
            StartCoroutine(After(AssetsDownloader::delayTries, [path, list] {
                AssetsDownloader::Instance()->DownloadBundleManifest(path, list);
            }));
        }
        return;
    }
    if (list->tries < AssetsDownloader::maxTries) {
        StartCoroutine(After(AssetsDownloader::delayTries, [path, list] {
            AssetsDownloader::Instance()->DownloadListManifest(path, list);
        }));
    }
    // Meanwhile the cached list's packages serve, once.
    if (list->tries == 1 && !list->datas.empty()) {
        // For the main list this runs the branch that requests each package. A second failure has
        // tries at 2 and does not repeat it.
        PartCompleted(path, list);
    }
}

void RegisterAdsAssetsLoader() {
    Engine::Reflect<Self>("AdsAssetsLoader")
        .Base<Engine::Component>()
        .Field("link", &Self::link)
        .Field("mainBundleName", &Self::mainBundleName)
        .Field("timbreName", &Self::timbreName)
        .Field("timbrePlace", &Self::timbrePlace)
        .Field("mainManifest", &Self::mainManifest)
        .Field("removeOnCreate", &Self::removeOnCreate);
}

} // namespace Brambleton::TovelPub
