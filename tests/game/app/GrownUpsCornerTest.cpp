// The menu's grown-ups' corner with the game's own content: a tap on it asks the gate, a right year opens
// the information pages on their first tab, a tab shows its page, in the device's language. With
// NOOKFINDER_SHOTS set, the pop-up's pictures are kept there. Its sound page switches the music and the
// sounds.

#include "toolkit/audio/AudioSwitches.hpp"
#include "toolkit/audio/BackgroundMusic.hpp"
#include "toolkit/outbound/InfoCaller.hpp"
#include "toolkit/outbound/InfoMenu.hpp"
#include "toolkit/outbound/SendMail.hpp"
#include "toolkit/popup/ParentalCheckManager.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/io/Paths.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/platform/UtcClock.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace Brambleton::Tools;

// A fresh data folder, stored settings and a set clock for each test.
class CornerSettings : public ::testing::Test {
protected:
    // `data` is already built when this body runs, so its folder exists. The stored settings are
    // reset after the path is set, so nothing read by an earlier test carries over. The clock is
    // held in 2026 so the gate's answers don't depend on the day of the run: the tests below
    // expect 1980 to pass and 2024 to be refused.
    CornerSettings() {
        Engine::Paths::SetPersistentDataPath(data.root());
        Engine::StoredSettings::Reset();
        Engine::UtcClock::Set(Engine::UtcClock::At({2026, 100}));
    }
    // The clock, the path and the settings are shared by the whole process, so each is put back
    // for the next test. A derived fixture's harness is destroyed before this body runs, and
    // `data` after it, so the path is cleared while the folder is still there.
    ~CornerSettings() override {
        Engine::UtcClock::Set(std::nullopt);
        Engine::Paths::SetPersistentDataPath({});
        Engine::StoredSettings::Reset();
    }

    // Corners 0 and 2 lie opposite each other, so half their sum is the middle: (100, 100) and
    // (300, 200) give (200, 150). World positions are passed on as screen positions without a
    // camera. The object must have a RectTransform, as the cast gives null for any other
    // Transform.
    static void TapOn(Engine::Harness& engine, Engine::GameObject& object) {
        Engine::Vector3 corners[4];
        dynamic_cast<Engine::RectTransform*>(object.transform())->GetWorldCorners(corners);
        const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        engine.Tap({middle.x, middle.y});
    }

    // Does nothing unless the variable is set. A failed ASSERT here returns from this helper only,
    // and the calling test runs on, though marked as failed.
    static void Keep(Engine::RenderSystem& graphics, const std::string& name) {
        if (const char* folder = std::getenv("NOOKFINDER_SHOTS")) {
            ASSERT_TRUE(graphics.SaveScreenshot(std::filesystem::path(folder) / name).ok());
        }
    }

    TestSupport::TempContent data;
};

// Adds one harness and one renderer to the settings, for tests that run in a single language.
class GrownUpsCornerTest : public CornerSettings {
protected:
    // The base constructor and the harness come first, so the engine starts with the path,
    // settings and clock already set. The renderer can only be attached once the harness has its
    // runtime.
    GrownUpsCornerTest() {
        graphics = std::move(Engine::RenderSystem::CreateHeadless(1280, 720)).value();
        graphics->Attach(harness.runtime());
    }

    void Tap(Engine::GameObject& object) { TapOn(harness, object); }
    // This name hides the base's two-argument Keep, hence the qualified call.
    void Keep(const std::string& name) { CornerSettings::Keep(*graphics, name); }

    Engine::Harness harness;
    // Declared after the harness so that it is destroyed before the runtime it is attached to.
    std::unique_ptr<Engine::RenderSystem> graphics;
};

TEST_F(GrownUpsCornerTest, TheCornerOpensTheInformationPagesBehindTheGate) {
    ASSERT_TRUE(harness.LoadScene("Start").ok());
    // The corner is not there as soon as "Start" is loaded. The current scene is asked anew on
    // each step, for at most 900 frames, and front() below relies on the list no longer being
    // empty.
    ASSERT_TRUE(harness.StepUntil(
        [] { return !Engine::SceneManager::Current().FindObjectsOfType<InfoCaller>().empty(); }, 900));
    harness.StepSeconds(2.0f);
    InfoCaller* corner = Engine::SceneManager::Current().FindObjectsOfType<InfoCaller>().front();
    Tap(*corner->gameObject());
    harness.StepSeconds(0.5f);
    ParentalCheckManager& gate = *ParentalCheckManager::Instance();
    ASSERT_TRUE(gate.IsDisplayed());
    EXPECT_FALSE(InfoMenu::Instance()->IsDisplayed()) << "not before the answer";
    ASSERT_TRUE(gate.purpose->isActiveAndEnabled()) << "the gate says what it opens";
    EXPECT_EQ(gate.purpose->text(), "To open the grown-ups' pages");
    // Each key is a child of the buttons' root named by its digit. There is no confirming tap: the
    // fourth digit completes the answer.
    for (const char digit : std::string("1980")) {
        Tap(*gate.rootButtons->transform()->Find(std::string(1, digit))->gameObject());
    }
    harness.StepSeconds(1.0f);
    InfoMenu& info = *InfoMenu::Instance();
    ASSERT_TRUE(info.IsDisplayed());
    Engine::Transform* pages = info._pagesContainer->transform();
    EXPECT_TRUE(pages->Find("About")->gameObject()->activeSelf()) << "the first tab's page";
    EXPECT_FALSE(pages->Find("Privacy")->gameObject()->activeSelf());
    Keep("info-about.png");

    // A tab and its page carry the same object name under two containers, so one word finds both.
    Tap(*info._tabsContainer->transform()->Find("Privacy")->gameObject());
    harness.Step(2);
    EXPECT_TRUE(pages->Find("Privacy")->gameObject()->activeSelf());
    EXPECT_FALSE(pages->Find("About")->gameObject()->activeSelf());
    const auto* privacy =
        pages->Find("Privacy/Viewport/Content/Text")->gameObject()->GetComponent<Engine::Text>();
    // Only fragments are looked for, so the rest of the page can be reworded without breaking the
    // test.
    EXPECT_NE(privacy->text().find("The game sends nothing"), std::string::npos);
    EXPECT_NE(privacy->text().find("progress file"), std::string::npos);
    Keep("info-privacy.png");
}

// A wrong year is answered plainly: the slots empty, the keys and slots shake, a short sound plays, and
// the gate stays for another try.
TEST_F(GrownUpsCornerTest, AWrongYearEmptiesTheSlotsShakesTheKeysAndSoundsWrong) {
    ASSERT_TRUE(harness.LoadScene("Start").ok());
    ASSERT_TRUE(harness.StepUntil(
        [] { return !Engine::SceneManager::Current().FindObjectsOfType<InfoCaller>().empty(); }, 900));
    harness.StepSeconds(2.0f);
    Tap(*Engine::SceneManager::Current().FindObjectsOfType<InfoCaller>().front()->gameObject());
    harness.StepSeconds(0.5f);
    ParentalCheckManager& gate = *ParentalCheckManager::Instance();
    ASSERT_TRUE(gate.IsDisplayed());
    Engine::Transform* keys = gate.rootButtons->transform();
    for (const char digit : std::string("2024")) {
        Tap(*keys->Find(std::string(1, digit))->gameObject());
    }
    float furthest = 0;
    bool sounded = false;
    // The shake and the sound are brief, so both are sampled on each of the 30 frames; a single
    // look at the end could miss them. The absolute value counts a swing to either side: x = -18
    // passes the limit of 15 just as 18 does.
    for (int frame = 0; frame < 30; ++frame) {
        harness.Step();
        furthest = std::max(furthest, std::abs(keys->localPosition().x));
        sounded = sounded || gate.transform()
                                 ->Find("Sounds/GateWrong")
                                 ->gameObject()
                                 ->GetComponent<Engine::AudioSource>()
                                 ->isPlaying();
    }
    EXPECT_EQ(gate.AnswersIndex(), 0) << "the slots are empty again";
    EXPECT_GT(furthest, 15.0f) << "the keys shook";
    EXPECT_TRUE(sounded);
    harness.StepSeconds(1.0f);
    // Against zero this comparison leaves practically no tolerance, so the shake has to put the
    // keys back exactly, not merely close.
    EXPECT_FLOAT_EQ(keys->localPosition().x, 0.0f) << "and stand where they were";
    EXPECT_TRUE(gate.IsDisplayed()) << "for another try";
    EXPECT_FALSE(InfoMenu::Instance()->IsDisplayed());
}

TEST_F(GrownUpsCornerTest, TheSoundPageSwitchesTheMusicOffAndOnAgain) {
    ASSERT_TRUE(harness.LoadScene("Start").ok());
    ASSERT_TRUE(harness.StepUntil(
        [] { return !Engine::SceneManager::Current().FindObjectsOfType<InfoCaller>().empty(); }, 900));
    harness.StepSeconds(2.0f);
    Tap(*Engine::SceneManager::Current().FindObjectsOfType<InfoCaller>().front()->gameObject());
    harness.StepSeconds(0.5f);
    for (const char digit : std::string("1980")) {
        Tap(*ParentalCheckManager::Instance()
                 ->rootButtons->transform()
                 ->Find(std::string(1, digit))
                 ->gameObject());
    }
    harness.StepSeconds(1.0f);
    InfoMenu& info = *InfoMenu::Instance();
    ASSERT_TRUE(info.IsDisplayed());
    Tap(*info._tabsContainer->transform()->Find("Sound")->gameObject());
    harness.Step(2);
    Engine::Transform* page = info._pagesContainer->transform()->Find("Sound/Viewport/Content");
    ASSERT_NE(page, nullptr);
    Engine::GameObject* music = page->Find("Music")->gameObject();
    Engine::GameObject* mark = page->Find("Music/Box/Mark")->gameObject();
    ASSERT_TRUE(BackgroundMusic::Current() != nullptr);
    // The same source is looked at before and after both taps, so switching the music must stop
    // and restart this source rather than replace it.
    const auto* tune = BackgroundMusic::Current()->gameObject()->GetComponent<Engine::AudioSource>();
    EXPECT_TRUE(tune->isPlaying());
    EXPECT_TRUE(mark->activeSelf());
    Keep("info-sound.png");

    Tap(*music);
    harness.Step(2);
    EXPECT_FALSE(tune->isPlaying()) << "the switch stops the music";
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_FALSE(AudioSwitches::MusicOn());
    // Makes the next read come from what was stored, so a switch held only in memory would fail
    // here.
    Engine::StoredSettings::Reset();
    EXPECT_FALSE(AudioSwitches::MusicOn()) << "kept in the stored settings";

    Tap(*music);
    harness.Step(2);
    EXPECT_TRUE(tune->isPlaying()) << "and on again";
    EXPECT_TRUE(mark->activeSelf());

    // The sound is left switched off at the end; the next test's own data folder keeps that from
    // reaching it.
    Tap(*page->Find("Sounds")->gameObject());
    harness.Step(2);
    EXPECT_FALSE(AudioSwitches::SoundOn());
    EXPECT_FALSE(page->Find("Sounds/Box/Mark")->gameObject()->activeSelf());
}

using GrownUpsCornerLanguageTest = CornerSettings;

// Uses the plain settings fixture because the language is given when a harness is built, so each
// case needs its own.
TEST_F(GrownUpsCornerLanguageTest, EveryPageShowsInTheDevicesLanguage) {
    const struct {
        Engine::SystemLanguage device;
        const char* code;
        const char* soundTab;
        const char* musicSwitch;
        const char* mailLine;
    } cases[] = {
        {Engine::SystemLanguage::French, "fr", "Son", "Musique",
         "[Écrivez votre message au-dessus de cette ligne]"},
        {Engine::SystemLanguage::Arabic, "ar", "الصوت", "الموسيقى", "[اكتب رسالتك فوق هذا السطر]"},
        {Engine::SystemLanguage::ChineseSimplified, "zh", "声音", "音乐", "[请在此行上方写下您的留言]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Built and destroyed within each round, while the data folder stays the same for all
        // three languages.
        Engine::Harness speaking(Engine::RuntimeOptions{.systemLanguage = c.device});
        auto graphics = std::move(Engine::RenderSystem::CreateHeadless(1280, 720)).value();
        graphics->Attach(speaking.runtime());
        ASSERT_TRUE(speaking.LoadScene("Start").ok());
        ASSERT_TRUE(speaking.StepUntil(
            [] { return !Engine::SceneManager::Current().FindObjectsOfType<InfoCaller>().empty(); }, 900));
        speaking.StepSeconds(2.0f);
        TapOn(speaking,
              *Engine::SceneManager::Current().FindObjectsOfType<InfoCaller>().front()->gameObject());
        speaking.StepSeconds(0.5f);
        for (const char digit : std::string("1980")) {
            TapOn(speaking, *ParentalCheckManager::Instance()
                                 ->rootButtons->transform()
                                 ->Find(std::string(1, digit))
                                 ->gameObject());
        }
        speaking.StepSeconds(1.0f);
        InfoMenu& info = *InfoMenu::Instance();
        ASSERT_TRUE(info.IsDisplayed());
        // These are object names, the same in every language; only the labels are translated. A
        // picture is named after both, such as "info-fr-About.png".
        for (const char* page : {"About", "Privacy", "Contact", "Sound"}) {
            TapOn(speaking, *info._tabsContainer->transform()->Find(page)->gameObject());
            speaking.Step(2);
            EXPECT_TRUE(info._pagesContainer->transform()->Find(page)->gameObject()->activeSelf()) << page;
            Keep(*graphics, std::string("info-") + c.code + "-" + page + ".png");
        }
        // Reads the text at a path below `root`; the path must exist and end at an object with a
        // Text.
        const auto shown = [&](Engine::Transform* root, const char* path) {
            return root->Find(path)->gameObject()->GetComponent<Engine::Text>()->text();
        };
        EXPECT_EQ(shown(info._tabsContainer->transform(), "Sound/Label"), c.soundTab);
        EXPECT_EQ(shown(info._pagesContainer->transform(), "Sound/Viewport/Content/Music/Label"),
                  c.musicSwitch);
        const auto* mail = info._pagesContainer->transform()
                               ->Find("Contact/Viewport/Content/Mail")
                               ->gameObject()
                               ->GetComponent<SendMail>();
        // Sizes count UTF-8 bytes, not letters, so "É" counts as two; both sides are cut by the
        // same measure. If the mail's text is shorter than the line, substr returns what there is
        // and the comparison fails without throwing.
        EXPECT_EQ(mail->infos.substr(0, std::string(c.mailLine).size()), c.mailLine)
            << "the mail's first line";
    }
}

} // namespace
