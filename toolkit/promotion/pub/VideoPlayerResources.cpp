/*
 * Hands the video player the path of the first listed .mp4 that is in the cache, then lets the
 * base Load announce it. When a video is named but absent, it asks the base for a new download,
 * whose end leads back into this Load.
 */
#include "toolkit/promotion/pub/VideoPlayerResources.hpp"

#include "toolkit/promotion/pub/AssetsDownloader.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/io/SafeNames.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::TovelPub {

void VideoPlayerResources::Load() {
    if (!init) {
        init = true;
        vp = gameObject()->GetComponentInChildren<Engine::VideoPlayer>(true);
    }
    const std::filesystem::path cache = AssetsDownloader::Instance()->GetCachePath();
    bool named = false;
    for (const std::string& file : files) {
        if (file.find(".mp4") == std::string::npos || !Engine::IsPlainFileName(file)) {
            continue;
        }
        named = true;
        if (Engine::FileExists(cache / file)) {
            if (vp != nullptr) {
                vp->url = (cache / file).string();
            }
            // A video was found, so a later loss of the file may be answered with one new download
            // again.
            redownloaded_ = false;
            AssetsResources::Load();
            return;
        }
    }
    if (named && !redownloaded_) {
        // Set before Redownload: if the file is still absent when that download ends in Load, the
        // error branch is taken instead of another fetch.
        redownloaded_ = true;
        Redownload();
    } else {
        Engine::Log::Error("VideoPlayerResources on " + gameObject()->name() +
                           (named ? ": its video could not be fetched" : ": its files name no .mp4 video"));
    }
    AssetsResources::Load();
}

void RegisterVideoPlayerResources() {
    Engine::Reflect<VideoPlayerResources>("VideoPlayerResources").Base<AssetsResources>();
}

} // namespace Brambleton::TovelPub
