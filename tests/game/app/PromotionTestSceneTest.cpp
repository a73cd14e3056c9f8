// The promotion test scene (outside the build list) against a loopback server: the badge fills in once
// the panel is ready, a tap on it asks the gate, and the panel opens with its icons and its video playing.
// With NOOKFINDER_SHOTS set, a picture of the panel is kept there.

#include "toolkit/popup/ParentalCheckManager.hpp"
#include "toolkit/promotion/ads/AdsDownloader.hpp"
#include "toolkit/promotion/ads/AdsStamp.hpp"

#include "engine/io/Paths.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/platform/UtcClock.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/LoopbackServer.hpp"
#include "support/NetworkSteps.hpp"
#include "support/PackageWriter.hpp"
#include "support/TempContent.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using namespace Brambleton;

// Read in binary, as it carries a video. A file that cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PromotionTestSceneTest : public ::testing::Test {
protected:
    // The harness is a member and so exists already, but no scene is loaded yet: the path, the
    // settings and the clock are in place before the first object of the scene can ask for them.
    PromotionTestSceneTest() {
        Engine::Paths::SetPersistentDataPath(data.root());
        Engine::StoredSettings::Reset();
        // A fixed time keeps whatever depends on the date the same on each run.
        Engine::UtcClock::Set(Engine::UtcClock::At({2026, 100}));
        graphics = std::move(Engine::RenderSystem::CreateHeadless(1280, 720)).value();
        graphics->Attach(harness.runtime());
        const unsigned char shades[7][3] = {{230, 90, 80},  {240, 170, 60},  {120, 190, 90}, {0, 0, 0},
                                            {80, 150, 220}, {160, 110, 210}, {230, 120, 170}};
        std::string buttons;
        // Each round serves one icon and adds its entry to the manifest's list. The comma goes in
        // front of each entry but the first, which keeps the JSON valid. The bracket before the
        // number closes the raw string, so the link of the third entry ends in "app2".
        for (int app = 0; app < 7; ++app) {
            server.Put("/icon" + std::to_string(app) + ".png",
                       TestSupport::TinyPng(shades[app][0], shades[app][1], shades[app][2]));
            buttons +=
                std::string(app == 0 ? "" : ", ") + R"({"image": ")" +
                server.Url("/icon" + std::to_string(app) + ".png") +
                R"(", "googleLink": "https://play.google.com/store/apps/details?id=com.brambleton.app)" +
                std::to_string(app) + R"(", "appleLink": "", "amazonLink": ""})";
        }
        // Three steps up from this source file lead to the tests folder, so the fixture is found
        // whatever the working directory is.
        const auto promo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                           "fixtures" / "promotion" / "Videos" / "promo.mp4";
        server.Put("/promo.mp4", FileText(promo));
        server.Put("/stamp.png", TestSupport::TinyPng(250, 200, 60));
        // The manifest names full addresses on the loopback server, so the downloads it leads to
        // stay on this machine. The one video is listed twice.
        server.Put("/manifest.json", R"({"stamp": ")" + server.Url("/stamp.png") + R"(", "buttons": [)" +
                                         buttons + R"(], "videos": [")" + server.Url("/promo.mp4") +
                                         R"(", ")" + server.Url("/promo.mp4") + R"("]})");
    }
    ~PromotionTestSceneTest() override {
        // The clock, the path and the settings are shared by the whole process and would otherwise
        // reach the next test.
        Engine::UtcClock::Set(std::nullopt);
        Engine::Paths::SetPersistentDataPath({});
        Engine::StoredSettings::Reset();
    }

    // The tap goes to the middle between two opposite corners: (100, 50) and (300, 150) give (200,
    // 100). The object must have a RectTransform, since the cast is not checked.
    void Tap(Engine::GameObject& object) {
        Engine::Vector3 corners[4];
        dynamic_cast<Engine::RectTransform*>(object.transform())->GetWorldCorners(corners);
        const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        harness.Tap({middle.x, middle.y});
    }

    TestSupport::TempContent data;
    TestSupport::LoopbackServer server;
    // Declared before the graphics and so destroyed after them, which keeps the runtime alive for
    // as long as they are attached to it.
    Engine::Harness harness;
    std::unique_ptr<Engine::RenderSystem> graphics;
};

TEST_F(PromotionTestSceneTest, ThePanelOpensBehindTheGateWithItsVideoPlaying) {
    Engine::Result<Engine::Scene*> scene = harness.LoadScene("Scenes/PromotionTest.json");
    ASSERT_TRUE(scene.ok()) << scene.error();
    Ads::AdsDownloader& panel = *Ads::AdsDownloader::Instance();
    // The address must be set before the badge asks for the panel, or the request would go
    // elsewhere.
    panel._link = server.base();
    Ads::AdsStamp* badge = Engine::SceneManager::Current().FindObjectsOfType<Ads::AdsStamp>().front();
    badge->LoadAdsPanel();
    badge->StartCoroutine(badge->MarkAsReadyWhenPossible());
    // The answers arrive over a real connection, in real time, so stepping the game's own time
    // alone would not be enough.
    ASSERT_TRUE(TestSupport::StepUntilReal(harness, [&] { return panel.isReady; }));
    harness.Step();
    // The very same sprite is expected, not an equal one.
    EXPECT_EQ(badge->_stampImage->sprite.get(), panel.stampSprite.get());

    Tap(*badge->gameObject());
    harness.StepSeconds(0.5f);
    Tools::ParentalCheckManager& gate = *Tools::ParentalCheckManager::Instance();
    ASSERT_TRUE(gate.IsDisplayed());
    // The buttons are named after their digits, so the year is entered as taps on "1", "9", "8"
    // and "0".
    for (const char digit : std::string("1980")) {
        Tap(*gate.rootButtons->transform()->Find(std::string(1, digit))->gameObject());
    }
    ASSERT_TRUE(TestSupport::StepUntilReal(harness, [&] { return panel.adsVideoPlayer->isPlaying(); }));
    EXPECT_TRUE(panel.IsDisplayed());
    EXPECT_EQ(panel.videoScreen->texture.get(), panel.adsVideoPlayer->texture());
    // Time for a picture to arrive, short enough to stay in the first half of the video.
    harness.StepSeconds(0.25f);
    const SDL_Surface* frame = panel.adsVideoPlayer->texture()->surface();
    // The middle row is reached with the pitch, since rows may be longer than their pixels, and
    // the middle column with four bytes per pixel. For 320 by 180 with a pitch of 1280 that is 90
    // * 1280 + 160 * 4 = 115840.
    const auto* centre =
        static_cast<const std::uint8_t*>(frame->pixels) + (frame->h / 2) * frame->pitch + (frame->w / 2) * 4;
    // The first byte of the pixel is the one that must be bright.
    EXPECT_GT(centre[0], 200) << "the red first half of the video";
    if (const char* folder = std::getenv("NOOKFINDER_SHOTS")) {
        ASSERT_TRUE(graphics->SaveScreenshot(std::filesystem::path(folder) / "promotion-panel.png").ok());
    }
}

} // namespace
