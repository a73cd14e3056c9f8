/*
 * Drives AdsDownloader's one instance through its isReady flag: LoadAdsPanel starts the manifest
 * download while the flag is down, and DisplayAdsPanel does nothing until it is up.
 * MarkAsReadyWhenPossible waits for the same flag before SetAsReady shows the stamp picture.
 */
#include "toolkit/promotion/ads/AdsStamp.hpp"

#include "toolkit/outbound/GateKeeper.hpp"
#include "toolkit/promotion/ads/AdsDownloader.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace Brambleton::Ads {

void AdsStamp::Awake() {
    if (removeOnCreate) {
        Engine::Destroy(gameObject());
    }
}

bool AdsStamp::Ready() {
    AdsDownloader* panel = AdsDownloader::Instance();
    return panel != nullptr && panel->isReady;
}

void AdsStamp::LoadAdsPanel() {
    if (!Ready()) {
        AdsDownloader* panel = AdsDownloader::Instance();
        // The routine is started on the panel, not on the badge, so the download belongs to the
        // object that keeps its results.
        panel->StartCoroutine(panel->DownloadManifest());
    }
}

void AdsStamp::DisplayAdsPanel() {
    if (!Ready()) {
        return;
    }
    Tools::GateKeeper::Run(parentalControl, *this, [] {
        // Looked up again when the gate lets the user through, as the panel may be gone by then.
        if (AdsDownloader* panel = AdsDownloader::Instance()) {
            panel->Display();
        }
    });
}

void AdsStamp::SetAsReady() {
    if (Engine::Image* image = _stampImage.get()) {
        image->sprite = AdsDownloader::Instance()->stampSprite;
        image->SetEnabled(true);
    }
}

Engine::Routine AdsStamp::MarkAsReadyWhenPossible() {
    co_await Engine::WaitUntil{[] { return Ready(); }};
    SetAsReady();
}

void RegisterAdsStamp() {
    Engine::Reflect<AdsStamp>("AdsStamp")
        .Base<Engine::Component>()
        .Field("parentalControl", &AdsStamp::parentalControl)
        .Field("removeOnCreate", &AdsStamp::removeOnCreate)
        .Field("_stampImage", &AdsStamp::_stampImage)
        .Method("LoadAdsPanel", &AdsStamp::LoadAdsPanel)
        .Method("DisplayAdsPanel", &AdsStamp::DisplayAdsPanel);
}

} // namespace Brambleton::Ads
