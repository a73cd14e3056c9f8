/*
 * Brings the listed files into the package cache one after another, then announces the load. A
 * changed version goes through Redownload, an unchanged one straight to Load. The started flag
 * keeps a second Download from running beside the first, and mustRedownload carries a request made
 * on an inactive object over to its next OnEnable. A file that fails is logged and passed over, so
 * Load also runs when files are missing and an override has to cope with that.
 */
#include "toolkit/promotion/pub/AssetsResources.hpp"

#include "toolkit/promotion/pub/AssetsDownloader.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/io/SafeNames.hpp"
#include "engine/net/Http.hpp"
#include "engine/scene/GameObject.hpp"

#include <filesystem>

namespace Brambleton::TovelPub {
namespace {

std::filesystem::path CacheFolder() {
    return AssetsDownloader::Instance()->GetCachePath();
}

} // namespace

void AssetsResources::VersionDifference(bool differs) {
    if (differs) {
        Redownload();
    } else {
        Load();
    }
}

void AssetsResources::OnEnable() {
    if (mustRedownload) {
        StartCoroutine(Download());
    }
}

// The cached copies are deleted first, so a failed fetch leaves no outdated file behind to be
// taken for the new one.
void AssetsResources::Redownload() {
    loaded = false;
    mustRedownload = true;
    onReload.Invoke();
    for (const std::string& file : files) {
        // Only plain names reach the delete: a name with a path in it could point outside the
        // cache folder.
        if (Engine::IsPlainFileName(file)) {
            if (Engine::Result<void> removed = Engine::DeleteFile(CacheFolder() / file); !removed) {
                Engine::Log::Error("AssetsResources: " + removed.error());
            }
        }
    }
    // On an inactive object nothing starts here; mustRedownload stays true and OnEnable starts the
    // download.
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(Download());
    }
}

void AssetsResources::Load() {
    loaded = true;
    onLoad.Invoke();
}

Engine::Routine AssetsResources::Download() {
    if (started) {
        co_return;
    }
    // Taken at once, so that two requests in one frame make one download.
    started = true;
    co_await Engine::NextFrame{};
    const AssetsDownloader& downloader = *AssetsDownloader::Instance();
    // By index and by copy: the list may change while a file downloads.
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::string file = files[index];
        const std::string address = link + file;
        if (!Engine::IsPlainFileName(file)) {
            Engine::Log::Error("Couldn't load file " + address + ": not a plain file name");
            continue;
        }
        const std::shared_ptr<Engine::HttpOperation> request =
            Engine::Http::Get({.url = address,
                               .timeoutSeconds = downloader.requestTimeout,
                               .maxBytes = downloader.maxDownloadBytes});
        Engine::WaitUntil done{[request] { return request->isDone(); }};
        co_await done;
        Engine::Result<void> stored =
            request->response().ok()
                ? Engine::WriteAllBytesAtomic(CacheFolder() / file, request->response().body)
                : Engine::Result<void>(Engine::Fail(request->response().error));
        if (!stored) {
            Engine::Log::Error("Couldn't load file " + address + ": " + stored.error());
            continue;
        }
        mustRedownload = false;
    }
    // Cleared before Load, because an override of Load may call Redownload, and the Download
    // started from there would return at once if the flag were still set.
    started = false;
    Load();
}

void RegisterAssetsResources() {
    Engine::Reflect<AssetsResources>("AssetsResources")
        .Base<Engine::Component>()
        .Field("files", &AssetsResources::files)
        .Field("link", &AssetsResources::link)
        .Field("onReload", &AssetsResources::onReload)
        .Field("onLoad", &AssetsResources::onLoad)
        .Field("mustRedownload", &AssetsResources::mustRedownload);
}

} // namespace Brambleton::TovelPub
