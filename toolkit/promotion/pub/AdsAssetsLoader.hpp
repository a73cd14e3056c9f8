#pragma once
// Assembles the package panel from downloaded packages: the frame ("mainframe"), the badge ("timbre")
// under its place, and every other package as an entry of the frame's list, in ascending list position.
// Failed lists and packages are asked for again, at most AssetsDownloader::maxTries times. Dormant in this
// build: the component removes itself when created unless told to stay.

#include "toolkit/promotion/pub/AssetsDownloader.hpp"
#include "toolkit/promotion/pub/StampAds.hpp"

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Brambleton::TovelPub {

class AdsAssetsLoader : public Engine::Component {
public:
    std::string link;
    std::string mainBundleName = "mainframe";
    std::string timbreName = "timbre";
    Engine::Ref<Engine::Transform> timbrePlace;
    Engine::Ref<Engine::GameObject> main;
    // The frame's list, which receives the entries.
    Engine::Ref<Engine::VerticalLayoutGroup> comp;
    std::vector<Engine::Ref<Engine::GameObject>> content;
    std::vector<std::string> queue;
    Engine::Ref<StampAds> stamp;
    std::shared_ptr<DownloadDatas> downDatas;
    // The address of the main list.
    std::string mainManifest;
    bool mainReady = false;
    bool stampReady = false;
    bool removeOnCreate = true;

    bool IsReady() const { return mainReady && stampReady; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void PartCompleted(const std::string& path, const std::shared_ptr<DownloadDatas>& list);
    void Failed(const std::string& path, const std::shared_ptr<DownloadDatas>& list);
    Engine::GameObject* Create(const BundleDatas& entry, Engine::Transform* parent);
    void Place(const BundleDatas& entry);
    Engine::Routine WaitingQueue();
    Engine::Routine After(float seconds, std::function<void()> action);

    std::vector<AssetsDownloader::ListenerId> subscriptions_;
    // Packages already made into objects (or waiting for the frame): a list that completes again (the
    // server's after the cached one served a failed request) builds nothing twice.
    std::vector<std::string> built_;
    bool waiting_ = false;
};

} // namespace Brambleton::TovelPub
