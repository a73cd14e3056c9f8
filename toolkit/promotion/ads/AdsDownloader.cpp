/*
 * Fetches a manifest of advertised apps, keeps its pictures and videos in a local folder and shows
 * them in a pop-up. DownloadManifest compares the manifest's hash with the stored one and fetches
 * either everything or only the missing files. Each download runs as its own coroutine and is
 * counted in _problemWithAssetsCount; LoadAssetsWhenReady waits for that count to fall to zero,
 * has workers decode the pictures and then fills the panel. File names are rebuilt from the
 * manifest at each load, so saving and loading must name files alike. Display starts the video
 * from its local file.
 */
#include "toolkit/promotion/ads/AdsDownloader.hpp"

#include "toolkit/promotion/ServerLinks.hpp"

#include "engine/core/Hash128.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "engine/io/SafeNames.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/platform/Application.hpp"
#include "engine/render/PictureDecoder.hpp"
#include "engine/render/PictureEncoder.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"

namespace Brambleton::Ads {
namespace {

namespace fs = std::filesystem;
using Self = AdsDownloader;

// These names must match the "Stamp", "Buttons" and "Videos" that StampFile, ButtonFile and
// LoadVideo spell out, or stored files are not found again. The return after the switch serves
// only a value outside the enumeration.
const char* FolderOf(AdsDownloader::AdsAssetType type) {
    switch (type) {
    case AdsDownloader::AdsAssetType::stamp:
        return "Stamp";
    case AdsDownloader::AdsAssetType::button:
        return "Buttons";
    case AdsDownloader::AdsAssetType::video:
        return "Videos";
    }
    return "";
}

// The stored file's extension: the address's own, when the address may be fetched at all.
std::optional<std::string> Extension(const std::string& address) {
    // Fetch saves under this extension, and StampFile, ButtonFile and LoadVideo look for it again,
    // so all four have to go through here.
    return Tools::ServerLinks::MediaExtension(address);
}

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Engine::Log::Error("AdsDownloader: cannot make " + folder.string() + ": " + error.message());
    }
}

// Decodes a downloaded picture and stores it in the format its name asks for; the error, or nothing.
// Touches nothing shared, so that it runs on a worker.
std::string KeepPicture(std::span<const std::uint8_t> bytes, const fs::path& file, const std::string& name) {
    Engine::Result<Engine::DecodedPicture> picture =
        Engine::DecodePicture(bytes, name, Engine::PictureLimits::Downloaded());
    if (!picture) {
        return picture.error();
    }
    // The extension is compared as written: only ".jpg" and ".jpeg" are stored as JPEG.
    const std::string extension = file.extension().string();
    // What lands on disk is the engine's own encoding of the pixels, not the bytes received. An
    // extension other than the two compared here, such as ".JPG", is stored as PNG data under its
    // own name.
    Engine::Result<std::vector<std::uint8_t>> encoded = extension == ".jpg" || extension == ".jpeg"
                                                            ? Engine::EncodeJpeg(*picture->pixels)
                                                            : Engine::EncodePng(*picture->pixels);
    // A failed encoding is turned into a failed write, so that one return covers both errors.
    Engine::Result<void> written = encoded ? Engine::WriteAllBytesAtomic(file, *encoded)
                                           : Engine::Result<void>(Engine::Fail(encoded.error()));
    return written ? std::string() : written.error();
}

// A store link from the server, or empty when it is not one that may open.
std::string CheckedLink(const std::string& link) {
    // An empty link passes without a log entry, as it only means that the manifest names none; a
    // refused one is logged and becomes empty too, so callers need no second check.
    if (!link.empty() && !Tools::ServerLinks::IsOpenable(link)) {
        Engine::Log::Error("AdsDownloader: refused the store link '" + link + "'");
        return {};
    }
    return link;
}

Engine::Sprite* WholeSprite(Engine::Texture& texture) {
    return Engine::Sprite::Create(
        texture,
        Engine::Rect{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())},
        Engine::Vector2{0, 0});
}

} // namespace

fs::path AdsDownloader::ContentFolder() {
    return Engine::Paths::PersistentDataPath() / AdsContentlocalPath;
}

void AdsDownloader::Init() {
    PopUpBase::Init();
    // The object outlives a change of scene, and with it the download coroutines started on it.
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

void AdsDownloader::Deinit() {
    PopUpBase::Deinit();
    Engine::Destroy(gameObject());
}

void AdsDownloader::Display() {
    PopUpBase::Display();
    StartCoroutine(StartVideo());
}

Engine::Routine AdsDownloader::DelayedHide() {
    // The base hides first and the player is looked up only afterwards, so the video runs on while
    // the pop-up closes and a player gone by then is simply skipped.
    co_await PopUpBase::DelayedHide();
    if (Engine::VideoPlayer* player = adsVideoPlayer.get()) {
        player->Stop();
    }
}

void AdsDownloader::RemoveOldAdsAssets() {
    const fs::path folder = ContentFolder();
    // An absolute AdsContentlocalPath would replace the data folder when the two are joined, and
    // one with ".." could climb out of it; remove_all would then delete files that do not belong
    // to the ads.
    if (!Engine::IsInsideFolder(folder, Engine::Paths::PersistentDataPath())) {
        Engine::Log::Error("AdsDownloader: " + folder.string() +
                           " is not a folder of the data folder; not deleted");
        return;
    }
    std::error_code error;
    // A folder that does not exist counts as nothing removed, not as an error, so a first run
    // passes here quietly.
    fs::remove_all(folder, error);
    if (error) {
        Engine::Log::Error("AdsDownloader: cannot delete " + folder.string() + ": " + error.message());
    }
    MakeFolder(folder);
}

// Manifest, pictures and videos all go through this request, so the one time limit and the one
// size cap hold for each of them.
std::shared_ptr<Engine::HttpOperation> AdsDownloader::Request(const std::string& address) const {
    return Engine::Http::Get(
        {.url = address, .timeoutSeconds = requestTimeout, .maxBytes = maxDownloadBytes});
}

Engine::Routine AdsDownloader::DownloadManifest() {
    // Set at the end of LoadAllAssetsIntoAttributes: once the panel is filled, further calls do
    // nothing.
    if (isReady) {
        co_return;
    }
    const std::shared_ptr<Engine::HttpOperation> request = Request(_link + "/manifest.json");
    Engine::WaitUntil done{[request] { return request->isDone(); }};
    co_await done;
    const fs::path folder = ContentFolder();
    const Engine::HttpResponse& response = request->response();
    if (!response.ok()) {
        Engine::Log::Error("error downloading manifest : " + response.error);
        // An unset manifest is the signal for the cached copy further down. A failed request, an
        // empty body and a text that does not parse all lead there.
        _currentAdsManifest.reset();
    } else if (response.body.empty()) {
        _currentAdsManifest.reset();
    } else {
        const std::string text = response.text();
        Engine::Result<AdsManifest> manifest = AdsManifest::Parse(text, _link + "/manifest.json");
        if (!manifest) {
            Engine::Log::Error("AdsDownloader: " + manifest.error());
            _currentAdsManifest.reset();
        } else {
            _currentAdsManifest = std::move(*manifest);
            // The hash covers the raw text, so even a changed space counts as a new manifest and
            // replaces all files.
            const std::string hash = Engine::Hash128Hex(text);
            const std::string previous = Engine::StoredSettings::GetString(PlayerPrefHash_Key);
            if (previous == hash) {
                CheckAdsForMissingAssets();
            } else {
                // Stored before the downloads have finished: if the program ends halfway, the next
                // start finds the same hash and fetches just the files still missing.
                Engine::StoredSettings::SetString(PlayerPrefHash_Key, hash);
                if (Engine::Result<void> saved = Engine::StoredSettings::Save(); !saved) {
                    Engine::Log::Error("AdsDownloader: " + saved.error());
                }
                // Has to come before manifest.json is written, because it deletes the whole
                // content folder and would take the fresh copy with it.
                DownloadAllAssetsFromManifest();
                MakeFolder(folder);
                if (Engine::Result<void> written = Engine::WriteAllTextAtomic(folder / "manifest.json", text);
                    !written) {
                    Engine::Log::Error("AdsDownloader: " + written.error());
                }
            }
        }
    }
    // Without the server, the cache of the last manifest still serves.
    if (!_currentAdsManifest && !Engine::StoredSettings::GetString(PlayerPrefHash_Key).empty() &&
        Engine::FileExists(folder / "manifest.json")) {
        // Reached only with a stored hash and a manifest.json from an earlier run. The cached text
        // is parsed anew and takes the same path as an unchanged manifest, so files lost since
        // then are requested again.
        Engine::Result<std::string> cached = Engine::ReadAllText(folder / "manifest.json");
        Engine::Result<AdsManifest> manifest =
            cached ? AdsManifest::Parse(*cached, (folder / "manifest.json").string())
                   : Engine::Result<AdsManifest>(Engine::Fail(cached.error()));
        if (!manifest) {
            Engine::Log::Error("AdsDownloader: " + manifest.error());
            co_return;
        }
        _currentAdsManifest = std::move(*manifest);
        CheckAdsForMissingAssets();
    }
}

void AdsDownloader::Fetch(AdsAssetType type, const std::string& name, const std::string& address,
                          bool onlyMissing) {
    const fs::path folder = ContentFolder() / FolderOf(type);
    MakeFolder(folder);
    // The extension decides whether the file fits its type: a video needs the mp4 one, a stamp or
    // button one of the picture ones. A button whose address ends in ".mp4" gives picture = false,
    // hence wanted = false, and is refused. When wanted is true the extension is set, which the
    // dereference below relies on.
    const std::optional<std::string> extension = Extension(address);
    const bool picture = extension && *extension != ".mp4" && *extension != ".MP4";
    const bool wanted = type == AdsAssetType::video ? extension && !picture : picture;
    // A refused address returns before the count is raised, so the loading does not wait for it.
    if (!wanted || !Tools::ServerLinks::IsDownloadable(address, _link)) {
        Engine::Log::Error("AdsDownloader: refused the address '" + address + "' of " + name);
        return;
    }
    // The name comes from the asset's place in the manifest, not from the address: the third
    // button with a ".png" address becomes "button_image_2.png". Reordering the manifest therefore
    // changes which file belongs to which app.
    const std::string file = name + *extension;
    if (onlyMissing && Engine::FileExists(folder / file)) {
        return;
    }
    // Counted when the download is started, not when it runs, so that the wait in
    // LoadAssetsWhenReady already sees it. With nothing missing the count stays 0 and the loading
    // goes ahead without a download.
    ++_problemWithAssetsCount;
    StartCoroutine(type == AdsAssetType::video ? DownloadVideo(folder, file, address)
                                               : DownloadTexture(folder, file, address));
}

void AdsDownloader::CheckAdsForMissingAssets() {
    // Without the folder no file can be there, so everything is fetched instead of being checked
    // one by one.
    if (!fs::is_directory(ContentFolder())) {
        MakeFolder(ContentFolder());
        DownloadAllAssetsFromManifest();
        return;
    }
    FetchManifestAssets(true);
}

void AdsDownloader::DownloadAllAssetsFromManifest() {
    // The old files must go before the new ones are requested: names depend only on position, so
    // an old "video0.mp4" would otherwise pass for the new one.
    RemoveOldAdsAssets();
    FetchManifestAssets(false);
}

void AdsDownloader::FetchManifestAssets(bool onlyMissing) {
    // Needs _currentAdsManifest to be set; both callers are reached only after DownloadManifest
    // has stored one. The count starts afresh here, before the first Fetch raises it.
    _problemWithAssetsCount = 0;
    const AdsManifest& manifest = *_currentAdsManifest;
    Fetch(AdsAssetType::stamp, "stamp", manifest.stamp, onlyMissing);
    for (std::size_t i = 0; i < manifest.buttons.size(); ++i) {
        Fetch(AdsAssetType::button, "button_image_" + std::to_string(i), manifest.buttons[i].image,
              onlyMissing);
    }
    for (std::size_t i = 0; i < manifest.videos.size(); ++i) {
        Fetch(AdsAssetType::video, "video" + std::to_string(i), manifest.videos[i], onlyMissing);
    }
    // Started last, when every Fetch has raised the count; started earlier, it could find 0 and
    // load files that are still on their way.
    StartCoroutine(LoadAssetsWhenReady());
}

// The parameters are taken by value because the coroutine goes on after Fetch has returned and its
// local folder and file name are gone; references would dangle after the first co_await.
Engine::Routine AdsDownloader::DownloadTexture(fs::path pPath, std::string pName, std::string pLink) {
    const std::shared_ptr<Engine::HttpOperation> request = Request(pLink);
    Engine::WaitUntil done{[request] { return request->isDone(); }};
    co_await done;
    std::string error = request->response().error;
    if (error.empty()) {
        // Decoding and encoding a picture from outside take as long as its size: a worker does them, and
        // the frame goes on.
        auto kept = std::make_shared<std::string>();
        // The task holds the request and the result string through shared pointers, so the
        // response body and the place for the error last until the worker has finished, even if
        // the coroutine ends first. The string is read only once the task is done, so the two
        // threads never use it at the same time.
        const std::shared_ptr<Engine::WorkerPool::Task> task =
            Engine::AssetStore::Current().workers().Submit([request, kept, file = pPath / pName, pLink] {
                *kept = KeepPicture(request->response().body, file, pLink);
            });
        Engine::WaitUntil decoded{[task] { return task->done(); }};
        co_await decoded;
        error = *kept;
    }
    if (!error.empty()) {
        Engine::Log::Error("Error: " + error + ", " + pLink);
        co_return;
    }
    // Reached only when the file is stored; it takes back the one that Fetch added.
    --_problemWithAssetsCount;
}

Engine::Routine AdsDownloader::DownloadVideo(fs::path pPath, std::string pName, std::string pLink) {
    const std::shared_ptr<Engine::HttpOperation> request = Request(pLink);
    Engine::WaitUntil done{[request] { return request->isDone(); }};
    co_await done;
    std::string error = request->response().error;
    if (error.empty()) {
        // Videos are stored as received, without decoding, so nothing here checks that the bytes
        // really are a video.
        if (Engine::Result<void> written =
                Engine::WriteAllBytesAtomic(pPath / pName, request->response().body);
            !written) {
            error = written.error();
        }
    }
    if (!error.empty()) {
        Engine::Log::Error("Error: " + error + ", " + pLink);
        co_return;
    }
    --_problemWithAssetsCount;
}

Engine::Routine AdsDownloader::LoadAssetsWhenReady() {
    co_await Engine::WaitUntil{[this] { return _problemWithAssetsCount <= 0; }};
    // The stored pictures are decoded at every start: on the content's decoding threads, not in a frame.
    std::vector<std::optional<fs::path>> files{StampFile()};
    for (std::size_t index = 0; index < _currentAdsManifest->buttons.size(); ++index) {
        files.push_back(ButtonFile(static_cast<int>(index)));
    }
    _decodedPictures.clear();
    std::vector<std::shared_ptr<Engine::WorkerPool::Task>> tasks;
    for (const std::optional<fs::path>& file : files) {
        // A picture without a usable extension or without a file gets no entry; LoadButton and
        // LoadStamp make the same test and leave it out.
        if (!file || !Engine::FileExists(*file)) {
            continue;
        }
        auto slot = std::make_shared<DecodedPicture>();
        // The map is changed only here on the coroutine's side; a worker writes into its own slot
        // and never touches the map, so no lock is needed as long as slots are read after the
        // wait.
        _decodedPictures[*file] = slot;
        tasks.push_back(Engine::AssetStore::Current().workers().Submit([slot, file = *file] {
            // The size limit for downloads holds for the stored file as well. A read error goes
            // into the slot as a failed result, which TakePicture reports later.
            Engine::Result<std::vector<std::uint8_t>> bytes =
                Engine::ReadAllBytes(file, Engine::PictureLimits::Downloaded().maxBytes);
            slot->emplace(bytes ? Engine::Texture::DecodeBytes(std::move(*bytes), file.string())
                                : Engine::Result<Engine::Texture::Decoded>(Engine::Fail(bytes.error())));
        }));
    }
    Engine::WaitUntil decoded{[tasks] {
        return std::all_of(tasks.begin(), tasks.end(), [](const auto& task) { return task->done(); });
    }};
    co_await decoded;
    // Must follow the wait, as it empties the slots the workers fill. Clearing the map afterwards
    // frees pictures that were decoded but not taken, such as the running app's own button.
    LoadAllAssetsIntoAttributes();
    _decodedPictures.clear();
}

std::optional<fs::path> AdsDownloader::StampFile() const {
    const std::optional<std::string> extension = Extension(_currentAdsManifest->stamp);
    return extension ? std::optional(ContentFolder() / "Stamp" / ("stamp" + *extension)) : std::nullopt;
}

std::optional<fs::path> AdsDownloader::ButtonFile(int index) const {
    const auto& buttons = _currentAdsManifest->buttons;
    // The manifest may list fewer buttons than there are apps in appIdentifiers, whose indices
    // LoadButton passes in.
    if (static_cast<std::size_t>(index) >= buttons.size()) {
        return std::nullopt;
    }
    const std::optional<std::string> extension = Extension(buttons[static_cast<std::size_t>(index)].image);
    return extension ? std::optional(ContentFolder() / "Buttons" /
                                     ("button_image_" + std::to_string(index) + *extension))
                     : std::nullopt;
}

Engine::Result<std::unique_ptr<Engine::Texture>> AdsDownloader::TakePicture(const fs::path& file) {
    const auto found = _decodedPictures.find(file);
    // Two layers are checked: the slot may be missing or still unfilled, and a filled one may hold
    // an error instead of a picture.
    if (found == _decodedPictures.end() || !found->second->has_value()) {
        return Engine::Fail("the picture " + file.string() + " was not read");
    }
    Engine::Result<Engine::Texture::Decoded>& decoded = **found->second;
    if (!decoded) {
        return Engine::Fail(decoded.error());
    }
    // The decoded data is moved out of its slot, so a picture can be taken only once per load.
    return Engine::Texture::FromDecoded(std::move(*decoded));
}

void AdsDownloader::LoadAllAssetsIntoAttributes() {
    // The position of the running app's group in appIdentifiers, or -1 when no group names it. The
    // same position serves as index into the manifest's buttons, so table and manifest need the
    // same order.
    _indexOfIdentifier = -1;
    for (std::size_t group = 0; group < appIdentifiers.size(); ++group) {
        for (const std::string& identifier : appIdentifiers[group]) {
            if (identifier == Engine::Application::identifier()) {
                _indexOfIdentifier = static_cast<int>(group);
            }
        }
    }
    // The first video is shown unless it belongs to the running app; that app, at position 0,
    // shows video 1 instead.
    LoadVideo(_indexOfIdentifier == 0 ? 1 : 0);
    _buttonsTextures.clear();
    for (std::size_t k = 0; k < appIdentifiers.size(); ++k) {
        // Each slot gets a small blank picture first, because ChargeAllAttributesIntoPanel uses
        // the textures without a null check and a button may fail to load.
        _buttonsTextures.push_back(Engine::Texture::Blank(2, 2));
    }
    for (std::size_t k = 0; k < appIdentifiers.size(); ++k) {
        if (static_cast<int>(k) != _indexOfIdentifier) {
            LoadButton(static_cast<int>(k), _indexOfIdentifier);
        }
    }
    LoadStamp();
    // Comes after the buttons, whose textures it puts on the icons; isReady follows last, so that
    // it stands only for a filled panel.
    ChargeAllAttributesIntoPanel();
    isReady = true;
}

void AdsDownloader::LoadVideo(int index) {
    const AdsManifest& manifest = *_currentAdsManifest;
    const auto at = static_cast<std::size_t>(index);
    if (at < manifest.videos.size()) {
        const fs::path folder = ContentFolder() / "Videos";
        const std::optional<std::string> extension = Extension(manifest.videos[at]);
        const std::string name = "video" + std::to_string(index);
        if (extension && Engine::FileExists(folder / (name + *extension))) {
            // Set only when the file is there; otherwise the former value stays, and StartVideo
            // ends early while it is empty.
            _videoURL = (folder / (name + *extension)).string();
        }
    } else {
        Engine::Log::Warning("AdsDownloader: the manifest has no video " + std::to_string(index));
    }
    if (Tools::LaunchLink* link = videoAdLink.get()) {
        // Video and button at the same index belong to the same app, so the video's link is taken
        // from that button. With fewer buttons than videos the link is emptied.
        link->link = at < manifest.buttons.size() ? CheckedLink(manifest.buttons[at].googleLink) : "";
    }
}

void AdsDownloader::LoadButton(int index, int own) {
    const std::optional<fs::path> file = ButtonFile(index);
    if (!file || !Engine::FileExists(*file)) {
        return;
    }
    Engine::Result<std::unique_ptr<Engine::Texture>> texture = TakePicture(*file);
    if (!texture) {
        Engine::Log::Error("AdsDownloader: " + texture.error());
        return;
    }
    // Closes the gap the running app leaves: with four apps and own = 1, buttons 0, 2 and 3 go to
    // slots 0, 1 and 2, and slot 3 stays blank. With own = -1 each button keeps its index. The
    // caller never passes index == own, which would share a slot with its neighbour.
    const int slot = own != -1 && index > own ? index - 1 : index;
    _buttonsTextures[static_cast<std::size_t>(slot)] = std::move(*texture);
}

void AdsDownloader::LoadStamp() {
    const std::optional<fs::path> file = StampFile();
    if (!file || !Engine::FileExists(*file)) {
        return;
    }
    Engine::Result<std::unique_ptr<Engine::Texture>> texture = TakePicture(*file);
    if (!texture) {
        Engine::Log::Error("AdsDownloader: " + texture.error());
        return;
    }
    // The member takes over the texture before the sprite is made from it, as the local result
    // ends with this method.
    _stampTexture = std::move(*texture);
    stampSprite = WholeSprite(*_stampTexture);
}

void AdsDownloader::ChargeAllAttributesIntoPanel() {
    const AdsManifest& manifest = *_currentAdsManifest;
    for (std::size_t j = 0; j < app_Icons.size(); ++j) {
        Engine::GameObject* icon = app_Icons[j].get();
        // There may be more icons in the panel than apps in the table; those beyond the textures
        // keep what they show.
        if (icon == nullptr || j >= _buttonsTextures.size()) {
            continue;
        }
        if (icon->transform()->childCount() > 0) {
            // The picture sits on the icon's first child, the link on the icon itself, so either
            // can be missing without stopping the other.
            if (auto* image = icon->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>()) {
                image->sprite = WholeSprite(*_buttonsTextures[j]);
            }
        }
        // Icon j skips the running app: from its place on, it shows the next app of the table.
        const std::size_t app =
            _indexOfIdentifier != -1 && static_cast<int>(j) >= _indexOfIdentifier ? j + 1 : j;
        if (auto* link = icon->GetComponent<Tools::LaunchLink>()) {
            // Undoes the shift of LoadButton: with the running app at 1, icon 1 shows slot 1,
            // filled from button 2, and app is 2, so picture and link belong together. Whoever
            // changes one of the two must change the other.
            if (app < manifest.buttons.size()) {
                link->link = CheckedLink(manifest.buttons[app].googleLink);
            } else {
                Engine::Log::Warning("AdsDownloader: the manifest has no button " + std::to_string(app) +
                                     " for icon " + std::to_string(j));
                link->link.clear();
            }
        }
    }
}

Engine::Routine AdsDownloader::StartVideo() {
    Engine::VideoPlayer* player = adsVideoPlayer.get();
    // Without a player, a screen or a stored video the pop-up simply shows no video.
    if (player == nullptr || videoScreen == nullptr || _videoURL.empty()) {
        co_return;
    }
    player->url = _videoURL;
    player->Prepare();
    // The wait below can last over many frames, in which the player may be destroyed. The
    // reference is tested against null on each round, which the plain pointer could not show.
    const Engine::Ref<Engine::VideoPlayer> watched(player);
    while (watched != nullptr && !watched->isPrepared()) {
        co_await Engine::WaitForSeconds{1.0f};
    }
    // The loop also ends when the player is gone, and the screen may have gone meanwhile, so both
    // are tested again before use.
    if (watched == nullptr || videoScreen == nullptr) {
        co_return;
    }
    // The texture is taken only after the preparation has ended; going back to time 0 lets each
    // display start the video from its beginning.
    videoScreen->texture = watched->texture();
    watched->SetTime(0);
    watched->Play();
}

void RegisterAdsDownloader() {
    Engine::Reflect<Self>("AdsDownloader")
        .Base<Tools::PopUpBase>()
        .Field("_link", &Self::_link)
        .Field("appIdentifiers", &Self::appIdentifiers)
        .Field("videoScreen", &Self::videoScreen)
        .Field("videoAdLink", &Self::videoAdLink)
        .Field("adsVideoPlayer", &Self::adsVideoPlayer)
        .Field("app_Icons", &Self::app_Icons)
        .Field("requestTimeout", &Self::requestTimeout);
}

} // namespace Brambleton::Ads
