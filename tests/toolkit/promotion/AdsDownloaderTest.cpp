/*
 * Runs the ads panel's downloader against a loopback server that offers a JSON manifest naming a
 * stamp, seven app buttons and two videos. The fixture's constructor puts up good replies;
 * Download then starts a new run, builds the panel, starts the manifest coroutine and steps until
 * the panel is ready or nothing more can come. Each test changes a reply, the manifest or a stored
 * file and checks the panel, the content folder, the error log and the server's hit counts. The
 * content folder and the stored settings last from one Download to the next within a test, which
 * the tests of later runs depend on.
 */
#include "toolkit/promotion/ads/AdsDownloader.hpp"

#include "PromotionFixture.hpp"
#include "support/PackageWriter.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Hash128.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/platform/Application.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Brambleton::Ads;
namespace fs = std::filesystem;

namespace {

// One of the seven apps is the running one and gets no icon, so the panel has six.
constexpr int kApps = 7;
// Index of the app whose identifiers include the running application's. Icons from this index on
// show the app one further along.
constexpr int kOwnGroup = 3;

// Three steps up from this source file lead from tests/toolkit/promotion to tests. The path is
// fixed when the test is compiled, so the source tree must still be in place when it runs.
const fs::path kFixtures = fs::path(__FILE__).parent_path().parent_path().parent_path() / "fixtures";
const fs::path kPromo = kFixtures / "promotion" / "Videos" / "promo.mp4";
const fs::path kPictures = kFixtures / "pictures";

// Reads in binary so that pictures and videos compare byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each app its own red value, from 20 for app 0 to 200 for app 6, so a texture tells which
// app it belongs to. App 8 would give 260, which no longer fits in the byte.
unsigned char Shade(int app) {
    return static_cast<unsigned char>(20 + app * 30);
}

// Looks at the first byte of the first pixel, which is red where the surface stores red first. It
// is compared with Shade to tell the pictures apart.
int RedOf(const Engine::Texture& texture) {
    return static_cast<const std::uint8_t*>(texture.surface()->pixels)[0];
}

class AdsDownloaderTest : public PromotionTests::PromotionFixture {
protected:
    AdsDownloaderTest() {
        for (int app = 0; app < kApps; ++app) {
            server.Put("/icon" + std::to_string(app) + ".png", TestSupport::TinyPng(Shade(app), 0, 0));
        }
        // The name ends in .jpeg while the bytes come from TinyPng. The first-run test still
        // expects a stamp sprite, so the picture's kind must be told from its content.
        server.Put("/stamp.jpeg", TestSupport::TinyPng(0, 200, 0));
        server.Put("/video0.mp4", FileText(kPromo));
        server.Put("/video1.mp4", FileText(kPromo));
        ServeManifest(Manifest());
    }

    // The text depends only on the server's address and firstImage, so two calls with the same
    // argument give the same bytes and the same hash. A firstImage replaces the picture of app 0
    // alone, which is enough to make it another manifest.
    std::string Manifest(const std::string& firstImage = "") const {
        std::string buttons;
        for (int app = 0; app < kApps; ++app) {
            const std::string image = app == 0 && !firstImage.empty()
                                          ? firstImage
                                          : server.Url("/icon" + std::to_string(app) + ".png");
            buttons += std::string(app == 0 ? "" : ",") + R"({"image": ")" + image +
                       R"(", "googleLink": "https://play.google.com/store/apps/details?id=app)" +
                       std::to_string(app) + R"(", "appleLink": "", "amazonLink": ""})";
        }
        return R"({"stamp": ")" + server.Url("/stamp.jpeg") + R"(", "buttons": [)" + buttons +
               R"(], "videos": [")" + server.Url("/video0.mp4") + R"(", ")" + server.Url("/video1.mp4") +
               R"("]})";
    }

    void ServeManifest(const std::string& text) { server.Put("/manifest.json", text); }

    // The panel as its template lays it out: a canvas, a panel, six icon buttons with a LaunchLink each,
    // the video screen with its player and the video's link.
    AdsDownloader& Panel() {
        Engine::GameObject* root =
            Engine::GameObject::Create("Ads", *Engine::TypeOf<Engine::RectTransform>());
        // The root stays inactive until each reference and limit is set, and is switched on at the
        // end, so that no component starts half wired.
        root->SetActive(false);
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::CanvasScaler>();
        Engine::GameObject* panel = Engine::GameObject::Create("Panel", root->transform());
        panel->SetActive(false);
        auto* ads = root->AddComponent<AdsDownloader>();
        ads->panel = panel;
        ads->_link = server.base();
        // Identifier groups are matched to the manifest's buttons by index, so there is one group
        // per button, in the same order.
        ads->appIdentifiers.resize(kApps);
        for (int app = 0; app < kApps; ++app) {
            ads->appIdentifiers[app] = {"com.example.app" + std::to_string(app)};
        }
        // Joins the made-up identifier already in the group, so the running app has to be found
        // among several identifiers and not just in first place.
        ads->appIdentifiers[kOwnGroup].push_back(Engine::Application::identifier());
        // Both limits are set for the failure cases below: a reply held back for 2500 ms outlasts
        // the one second, and a body of 200000 bytes is twice the cap. The real promo video has to
        // fit under the cap.
        ads->requestTimeout = 1.0f;
        ads->maxDownloadBytes = 100000;
        for (int icon = 0; icon < kApps - 1; ++icon) {
            Engine::GameObject* button =
                Engine::GameObject::Create("Icon" + std::to_string(icon), panel->transform());
            button->AddComponent<Engine::Button>();
            button->AddComponent<Brambleton::Tools::LaunchLink>()->removeOnCreate = false;
            // The picture sits on the button's first child, where the first-run test looks for the
            // sprite with GetChild(0).
            Engine::GameObject::Create("Picture", button->transform())->AddComponent<Engine::Image>();
            ads->app_Icons.emplace_back(button);
        }
        Engine::GameObject* screen = Engine::GameObject::Create("Video", panel->transform());
        ads->videoScreen = screen->AddComponent<Engine::RawImage>();
        screen->AddComponent<Engine::AudioSource>()->playOnAwake = false;
        ads->adsVideoPlayer = screen->AddComponent<Engine::VideoPlayer>();
        ads->adsVideoPlayer->audioTarget = screen->GetComponent<Engine::AudioSource>();
        screen->AddComponent<Engine::Button>();
        ads->videoAdLink = screen->AddComponent<Brambleton::Tools::LaunchLink>();
        ads->videoAdLink->removeOnCreate = false;
        root->SetActive(true);
        harness->Step();
        return *AdsDownloader::Instance();
    }

    // A run of the app up to the panel's readiness (or the end of every download).
    AdsDownloader& Download() {
        // Everything in memory starts anew while the files and settings stay, so a second call in
        // a test acts as the next start of the app.
        NewRun();
        AdsDownloader& ads = Panel();
        ads.StartCoroutine(ads.DownloadManifest());
        // Ready, or every download ended (its picture decoded) and one of them failed: only the wait for all
        // of them is left, which never ends.
        StepUntil([&] {
            return ads.isReady || (Engine::Http::PendingCount() == 0 && ads._problemWithAssetsCount > 0 &&
                                   harness->runtime().routines().RunningCount() <= 1);
        });
        harness->Step(2);
        return ads;
    }

    fs::path Content() const { return AdsDownloader::ContentFolder(); }
};

} // namespace

TEST_F(AdsDownloaderTest, AFirstRunFillsTheCacheAndThePanelSkippingTheRunningApp) {
    AdsDownloader& ads = Download();
    ASSERT_TRUE(ads.isReady);
    // The hash is taken over the manifest's exact text, and the same text is kept as a file. A
    // later run can thus tell whether the manifest has changed.
    EXPECT_EQ(Engine::StoredSettings::GetString(AdsDownloader::PlayerPrefHash_Key),
              Engine::Hash128Hex(Manifest()));
    EXPECT_EQ(FileText(Content() / "manifest.json"), Manifest());
    EXPECT_TRUE(fs::exists(Content() / "Stamp" / "stamp.jpeg"));
    for (int app = 0; app < kApps; ++app) {
        // Stored names come from the button's index and not from the address: /icon0.png becomes
        // button_image_0.png.
        EXPECT_TRUE(fs::exists(Content() / "Buttons" / ("button_image_" + std::to_string(app) + ".png")))
            << app;
    }
    EXPECT_EQ(FileText(Content() / "Videos" / "video1.mp4"), FileText(kPromo));

    // The running app is group 3: icons 0-2 show apps 0-2, icons 3-5 show apps 4-6.
    ASSERT_EQ(ads.buttonsTextures().size(), static_cast<std::size_t>(kApps));
    for (int icon = 0; icon < kApps - 1; ++icon) {
        // Icon 2 shows app 2 with red 80; icon 3 skips the running app and shows app 4 with red
        // 140.
        const int app = icon < kOwnGroup ? icon : icon + 1;
        EXPECT_EQ(RedOf(*ads.buttonsTextures()[icon]), Shade(app)) << icon;
        EXPECT_EQ(ads.app_Icons[icon]->GetComponent<Brambleton::Tools::LaunchLink>()->link,
                  "https://play.google.com/store/apps/details?id=app" + std::to_string(app));
        // Compares pointers: the sprite must use the very texture the downloader holds, not an
        // equal copy.
        EXPECT_EQ(ads.app_Icons[icon]
                      ->transform()
                      ->GetChild(0)
                      ->gameObject()
                      ->GetComponent<Engine::Image>()
                      ->sprite->texture(),
                  ads.buttonsTextures()[icon].get());
    }
    ASSERT_NE(ads.stampSprite.get(), nullptr);
    EXPECT_EQ(ads.stampSprite->pivot, (Engine::Vector2{0, 0}));
    // The player is given the stored file's path, not the server's address.
    EXPECT_EQ(ads._videoURL, (Content() / "Videos" / "video0.mp4").string());
    // The first video leads to the link of the first button, as both have index 0.
    EXPECT_EQ(ads.videoAdLink->link, "https://play.google.com/store/apps/details?id=app0");
    EXPECT_EQ(logs().Count(Engine::LogLevel::Error), 0u);

    // Displayed, the panel plays its video on its screen.
    ads.Display();
    ASSERT_TRUE(StepUntil([&] { return ads.adsVideoPlayer->isPlaying(); }));
    EXPECT_EQ(ads.videoScreen->texture.get(), ads.adsVideoPlayer->texture());
    ads.ManualHide();
    // Hiding takes effect after delayQuit, so the check waits a tenth of a second beyond it.
    harness->StepSeconds(ads.delayQuit + 0.1f);
    EXPECT_FALSE(ads.adsVideoPlayer->isPlaying());
}

TEST_F(AdsDownloaderTest, LaterRunsFetchOnlyWhatChangedOrWentMissing) {
    Download();
    // The same manifest with every file there: only the manifest is asked for.
    server.ResetHits();
    ASSERT_TRUE(Download().isReady);
    // The single request is the manifest's, which has to be asked for to learn that nothing
    // changed.
    EXPECT_EQ(server.TotalHits(), 1);

    // A file gone missing is fetched again, alone.
    fs::remove(Content() / "Videos" / "video1.mp4");
    server.ResetHits();
    ASSERT_TRUE(Download().isReady);
    // One request for the manifest and one for the missing video.
    EXPECT_EQ(server.TotalHits(), 2);
    EXPECT_EQ(server.Hits("/video1.mp4"), 1);

    // A changed entry changes the manifest: the content folder is made again from scratch.
    std::ofstream(Content() / "Buttons" / "leftover.png") << "x";
    // The picture gets a new address, since the manifest's text must differ for the change to be
    // noticed. Its red of 250 matches no value that Shade gives these apps, so an old picture
    // could not pass for it.
    server.Put("/icon0b.png", TestSupport::TinyPng(250, 0, 0));
    ServeManifest(Manifest(server.Url("/icon0b.png")));
    server.ResetHits();
    AdsDownloader& ads = Download();
    ASSERT_TRUE(ads.isReady);
    EXPECT_EQ(server.Hits("/icon0b.png"), 1);
    EXPECT_EQ(server.Hits("/icon0.png"), 0);
    // The planted file is named by no manifest. That it is gone shows that the folder was emptied,
    // not just filled up with the new picture.
    EXPECT_FALSE(fs::exists(Content() / "Buttons" / "leftover.png"));
    EXPECT_EQ(RedOf(*ads.buttonsTextures()[0]), 250);
}

TEST_F(AdsDownloaderTest, WithoutTheServerTheCacheOfTheLastManifestServes) {
    Download();
    // The manifest's address now answers 404. The failure is logged as an error, yet it does not
    // keep the panel from becoming ready with what the first run stored.
    server.Remove("/manifest.json");
    AdsDownloader& ads = Download();
    EXPECT_TRUE(ads.isReady);
    EXPECT_TRUE(logs().Contains(Engine::LogLevel::Error, "error downloading manifest : HTTP 404"));
}

TEST_F(AdsDownloaderTest, AFailedDownloadIsLoggedLeavesNoFileAndThePanelNotReady) {
    // The reply takes the place of the good one at path, and logged is a piece of the error
    // message it must cause.
    struct Case {
        const char* name;
        std::string path;
        TestSupport::LoopbackServer::Reply reply;
        std::string logged;
    };
    // A reply lists body, status, delay and whether the transfer breaks off early. The path must
    // be /icon1.png or /video1.mp4, because the loop restores and checks just these two. The huge
    // pictures test limits other than the byte cap: one is refused for its pixel count, the other
    // for its format.
    const Case cases[] = {
        {"server error", "/icon1.png", {"", 500}, "HTTP 500"},
        {"stall past the timeout",
         "/icon1.png",
         {TestSupport::TinyPng(1, 1, 1), 200, std::chrono::milliseconds(2500)},
         "timed out"},
        {"body cut short", "/video1.mp4", {FileText(kPromo), 200, {}, true}, "transfer closed"},
        {"body over the cap", "/video1.mp4", {std::string(200000, 'v')}, "size cap"},
        {"not a picture", "/icon1.png", {"<html>no picture</html>"}, "cannot read the picture"},
        {"a picture cut short", "/icon1.png", {FileText(kPictures / "cut-in-pixels.png")}, "ends too early"},
        {"a picture cut before its end",
         "/icon1.png",
         {FileText(kPictures / "cut-before-end.png")},
         "ends too early"},
        {"a small file of a huge picture",
         "/icon1.png",
         {FileText(kPictures / "huge.png")},
         "16000 x 16000 pixels, more than"},
        {"another format", "/icon1.png", {FileText(kPictures / "huge.bmp")}, "neither a PNG nor a JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the stored hash the manifest counts as new. Otherwise the good icon fetched
        // during a video case could be taken from the cache in the next picture case, and the bad
        // reply would not be asked for.
        Engine::StoredSettings::DeleteAll();
        // Good replies go back first and the case's bad one last; the other way round, the bad
        // reply would be overwritten.
        server.Put("/icon1.png", TestSupport::TinyPng(Shade(1), 0, 0));
        server.Put("/video1.mp4", FileText(kPromo));
        server.Put(c.path, c.reply);
        server.ResetHits();
        AdsDownloader& ads = Download();
        EXPECT_FALSE(ads.isReady);
        EXPECT_TRUE(logs().Contains(Engine::LogLevel::Error, "Error: ")) << c.name;
        EXPECT_TRUE(logs().Contains(Engine::LogLevel::Error, c.logged)) << c.name;
        // With exactly one error logged, the two checks above must have matched the same message.
        EXPECT_EQ(logs().Count(Engine::LogLevel::Error), 1u);
        const std::string file = c.path == "/icon1.png" ? "Buttons/button_image_1.png" : "Videos/video1.mp4";
        EXPECT_FALSE(fs::exists(Content() / file));
        EXPECT_EQ(server.Hits(c.path), 1) << "one try per run";
    }
}

TEST_F(AdsDownloaderTest, AnUnreachableServerIsLoggedAndNothingIsWritten) {
    // Taken before the run, so that whatever the run writes shows up as a difference.
    const std::set<std::string> before = AllFiles();
    NewRun();
    AdsDownloader& ads = Panel();
    // The address is changed after the panel is built and before the coroutine starts, and points
    // to a port where nothing listens.
    ads._link = "http://127.0.0.1:" + std::to_string(TestSupport::LoopbackServer::ClosedPort());
    ads.StartCoroutine(ads.DownloadManifest());
    StepUntil([] { return Engine::Http::PendingCount() == 0; });
    harness->Step();
    EXPECT_FALSE(ads.isReady);
    // The message is checked up to the colon only, as the rest is the reason for the failed
    // connection.
    EXPECT_TRUE(logs().Contains(Engine::LogLevel::Error, "error downloading manifest : "));
    EXPECT_EQ(AllFiles(), before);
}

TEST_F(AdsDownloaderTest, AHostileManifestChoosesNoPathAndOpensNoOddAddress) {
    // The entries mix refused and accepted parts on purpose: button 2 has a climbing but accepted
    // picture address and a refused link, while button 3 has a refused picture and a good link.
    // Each part is therefore judged by itself, and one refusal does not drop the rest of the
    // entry.
    const std::string base = server.base();
    const std::string hostile =
        R"J({"stamp": "file:///etc/passwd.png",
        "buttons": [
          {"image": "http://evil.example/x.png", "googleLink": "javascript:alert(1)", "appleLink": "", "amazonLink": ""},
          {"image": ")J" +
        base + R"J(/icon1.exe", "googleLink": "http://play.example/app1", "appleLink": "", "amazonLink": ""},
          {"image": ")J" +
        base +
        R"J(/../../../icon2.png", "googleLink": "file:///etc/passwd", "appleLink": "", "amazonLink": ""},
          {"image": "javascript:alert(1).png", "googleLink": "https://play.google.com/store/apps/details?id=app3", "appleLink": "", "amazonLink": ""},
          {"image": ")J" +
        base +
        R"J(/icon4.png?name=/../../evil.png", "googleLink": "market://details?id=app4", "appleLink": "", "amazonLink": ""}],
        "videos": ["file:///tmp/video.mp4", ")J" +
        base + R"J(/video1.mp4#/../../../escape.mp4"]})J";
    ServeManifest(hostile);
    // The addresses in the manifest climb with ../ or carry a query, but the requests are expected
    // to arrive at these plain paths.
    server.Put("/icon2.png", TestSupport::TinyPng(Shade(2), 0, 0));
    server.Put("/icon4.png", TestSupport::TinyPng(Shade(4), 0, 0));
    const std::set<std::string> before = AllFiles();
    AdsDownloader& ads = Download();
    ASSERT_TRUE(ads.isReady) << "the refused entries are left out, the rest loads";
    // Links are looked for with their quotes and picture or video addresses without. The quotes
    // keep the link 'javascript:alert(1)' apart from the picture address that begins the same way.
    for (const char* refused : {"file:///etc/passwd.png", "http://evil.example/x.png", "/icon1.exe",
                                "javascript:alert(1).png", "file:///tmp/video.mp4", "'javascript:alert(1)'",
                                "'http://play.example/app1'", "'file:///etc/passwd'"}) {
        EXPECT_TRUE(logs().Contains(Engine::LogLevel::Error, refused)) << refused;
    }
    // Refused entries do not move the others up: icons 0 and 1 still belong to buttons 0 and 1 and
    // have empty links. Icon 3 shows button 4, because button 3 is the running app's.
    EXPECT_EQ(ads.app_Icons[0]->GetComponent<Brambleton::Tools::LaunchLink>()->link, "");
    EXPECT_EQ(ads.app_Icons[1]->GetComponent<Brambleton::Tools::LaunchLink>()->link, "");
    EXPECT_EQ(ads.app_Icons[3]->GetComponent<Brambleton::Tools::LaunchLink>()->link,
              "market://details?id=app4");
    // Every file written lies in the promotion folder (or is the stored settings) and carries our own name.
    std::set<std::string> written;
    for (const std::string& file : AllFiles()) {
        if (!before.contains(file)) {
            written.insert(file);
        }
    }
    // The numbers are those of the manifest's entries, so button 2 is stored as button_image_2
    // although 0 and 1 were refused. There is no stamp, since its address was refused.
    EXPECT_EQ(written, (std::set<std::string>{"user/AdsContent/Buttons/button_image_2.png",
                                              "user/AdsContent/Buttons/button_image_4.png",
                                              "user/AdsContent/Videos/video1.mp4",
                                              "user/AdsContent/manifest.json", "user/settings.json"}));
}

// A stored picture damaged on disk since it was downloaded: the next start says so once and fills the
// panel with the rest.
TEST_F(AdsDownloaderTest, AStoredPictureCutShortIsToldOnceAndThePanelStillFills) {
    Download();
    // Overwrites the good file under its own name while the manifest stays the same, so the damage
    // comes to light when the picture is read.
    std::ofstream(Content() / "Buttons" / "button_image_1.png", std::ios::binary)
        << FileText(kPictures / "cut-in-pixels.png");
    AdsDownloader& ads = Download();
    EXPECT_TRUE(ads.isReady);
    // Neither the missing picture nor a repeated message may add to the one error.
    EXPECT_EQ(logs().Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(logs().Contains(Engine::LogLevel::Error, "button_image_1.png: the file ends too early"));
    // Picture 0 stands before the damaged one and must keep its place.
    EXPECT_EQ(RedOf(*ads.buttonsTextures()[0]), Shade(0));
}
