#pragma once
// The promotion panel: a pop-up showing the maker's other apps (one icon button each), a badge picture
// (the stamp) and a promotion video. Its content comes from a manifest on the promotion server; the
// pictures and videos it names are kept in the "AdsContent" folder of the data folder between runs and
// fetched again only when the manifest changes or a file is missing.
//
// Addresses from the server are checked before use: downloads only from https or the configured server,
// with a picture or video extension from a short list; store links open only as https or store
// addresses. A refused address is logged and its file left out.

#include "toolkit/outbound/LaunchLink.hpp"
#include "toolkit/popup/PopUpBase.hpp"
#include "toolkit/promotion/ads/AdsManifest.hpp"

#include "engine/net/Http.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/video/VideoPlayer.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brambleton::Ads {

class AdsDownloader : public Tools::PopUpBase {
public:
    enum class AdsAssetType { stamp = 0, button = 1, video = 2 };

    static constexpr const char* AdsContentlocalPath = "AdsContent";
    static constexpr const char* PlayerPrefHash_Key = "PreviousManifestHash";

    static AdsDownloader* Instance() { return Lookup<AdsDownloader>(); }

    bool isReady = false;
    // The promotion server's base address; the manifest is at _link + "/manifest.json".
    std::string _link;
    std::optional<AdsManifest> _currentAdsManifest;
    int _problemWithAssetsCount = 0;
    int _indexOfIdentifier = -1;
    // Groups of identifiers under which each of the maker's apps is published, in the manifest's order.
    std::vector<std::vector<std::string>> appIdentifiers;
    std::string _videoURL;
    Engine::Ref<Engine::RawImage> videoScreen;
    Engine::Ref<Tools::LaunchLink> videoAdLink;
    Engine::Ref<Engine::VideoPlayer> adsVideoPlayer;
    // The icon buttons: an image on the first child and a LaunchLink each.
    std::vector<Engine::Ref<Engine::GameObject>> app_Icons;
    Engine::Ref<Engine::Sprite> stampSprite;
    float requestTimeout = 30.0f;
    std::size_t maxDownloadBytes = 32u << 20;

    int OffsetCanvas() const override { return 9; }
    void Init() override;
    void Deinit() override;
    void Display() override;

    Engine::Routine DownloadManifest();
    // Deletes the content folder with everything in it and makes it again, empty.
    static void RemoveOldAdsAssets();
    static std::filesystem::path ContentFolder();

    const std::vector<std::unique_ptr<Engine::Texture>>& buttonsTextures() const { return _buttonsTextures; }
    const Engine::Texture* stampTexture() const { return _stampTexture.get(); }

protected:
    Engine::Routine DelayedHide() override;

private:
    void CheckAdsForMissingAssets();
    void DownloadAllAssetsFromManifest();
    // Fetches the stamp, the button pictures and the videos of the manifest (only those not cached yet, or
    // all), then loads them once every download has ended.
    void FetchManifestAssets(bool onlyMissing);
    // Starts the download of one picture or video into its folder; with `onlyMissing`, only when its file
    // is not there yet.
    void Fetch(AdsAssetType type, const std::string& name, const std::string& address, bool onlyMissing);
    Engine::Routine DownloadTexture(std::filesystem::path pPath, std::string pName, std::string pLink);
    Engine::Routine DownloadVideo(std::filesystem::path pPath, std::string pName, std::string pLink);
    Engine::Routine LoadAssetsWhenReady();
    void LoadAllAssetsIntoAttributes();
    void LoadVideo(int index);
    void LoadButton(int index, int own);
    void LoadStamp();
    // Where the stored stamp and button pictures are, when the manifest names them.
    std::optional<std::filesystem::path> StampFile() const;
    std::optional<std::filesystem::path> ButtonFile(int index) const;
    // The texture of a stored picture decoded ahead by LoadAssetsWhenReady; the error names the file.
    Engine::Result<std::unique_ptr<Engine::Texture>> TakePicture(const std::filesystem::path& file);
    void ChargeAllAttributesIntoPanel();
    Engine::Routine StartVideo();
    std::shared_ptr<Engine::HttpOperation> Request(const std::string& address) const;

    std::vector<std::unique_ptr<Engine::Texture>> _buttonsTextures;
    std::unique_ptr<Engine::Texture> _stampTexture;
    // The stored pictures, decoded on the content's decoding threads before the panel is filled.
    using DecodedPicture = std::optional<Engine::Result<Engine::Texture::Decoded>>;
    std::map<std::filesystem::path, std::shared_ptr<DecodedPicture>> _decodedPictures;
};

} // namespace Brambleton::Ads
