// The game's translation table: every text in every shipped language, drawable without a missing-glyph
// box, and the menu, the acts and the pop-ups showing them for the device's language.

#include "toolkit/core/platform/PlatformIdentifier.hpp"
#include "toolkit/localization/TranslationAsset.hpp"

#include "engine/data/Instantiate.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/FontChain.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Brambleton::Tools::TranslationAsset;
using Language = Engine::SystemLanguage;

// Checks the translation table itself, then the same texts through the scenes and pop-ups that
// show them. The first test walks the asset's categories and entries and looks up a font for each
// text. The others start a harness with a chosen system language, load Main_Menu and read Text
// components by their path: TextAt does so for objects already in a scene, while the pop-up
// helpers first instantiate a template. The language is an option of the harness, so tests over
// several languages build a new harness per case, and expected strings depend on the exact object
// names along each path.
TEST(TranslationsContentTest, EveryTextOfEveryShippedLanguageHasAllItsGlyphsInItsFontChain) {
    Engine::Harness harness;
    TranslationAsset* asset = TranslationAsset::FromResources();
    ASSERT_NE(asset, nullptr);
    // Vector equality also fixes the order. The index matters below, where failure messages print
    // only the number: language 4 is Arabic.
    EXPECT_EQ(asset->langs,
              (std::vector<Language>{Language::English, Language::French, Language::Spanish, Language::German,
                                     Language::Arabic, Language::Hebrew, Language::ChineseSimplified}));
    int checked = 0;
    for (const auto& category : asset->categories) {
        for (const auto& entry : category.entries) {
            const std::string where = category.Name() + "/" + entry.Name();
            // The texts of an entry run parallel to langs, so a missing or extra column would
            // shift what an index means. The assertion stops the test with the entry's name before
            // such a row is walked.
            ASSERT_EQ(entry.texts.size(), asset->langs.size()) << where;
            for (std::size_t lang = 0; lang < entry.texts.size(); ++lang) {
                const std::string& text = entry.texts[lang];
                EXPECT_FALSE(text.empty()) << where << " has no text in language " << lang;
                // The script comes from the text itself, not from the language column, so a text
                // is checked against the font chain for the characters it really holds.
                Engine::Font* font = Engine::FontChain::Choose(nullptr, Engine::TextScript::Of(text), text);
                // Fatal, because the next check dereferences the font.
                ASSERT_NE(font, nullptr) << where;
                EXPECT_TRUE(Engine::FontChain::MissingGlyphs(*font, text).empty())
                    << where << " in language " << lang << ": " << text << " in " << font->name();
                ++checked;
            }
        }
    }
    // Keeps the loops from passing on an almost empty table. Each entry adds seven checks, so 20
    // entries give 140 and still fail; at least 21 entries (147) are needed.
    EXPECT_GT(checked, 7 * 20);
}

// Splits the path at its first slash: "Canvas/GrownUps/Caption" looks for a root named "Canvas",
// then for "GrownUps/Caption" below it. The path therefore needs a root and at least one child.
// Failure comes back as a bracketed message instead of null, so the caller's EXPECT_EQ prints
// which path was not found. The first root with a matching name decides; later ones of the same
// name are not tried.
std::string TextAt(const Engine::Scene& scene, const std::string& path) {
    const std::size_t slash = path.find('/');
    for (const auto& root : scene.roots()) {
        if (root->name() == path.substr(0, slash)) {
            Engine::Transform* found = root->transform()->Find(path.substr(slash + 1));
            const Engine::Text* text =
                found != nullptr ? found->gameObject()->GetComponent<Engine::Text>() : nullptr;
            return text != nullptr ? text->text() : "(no text at " + path + ")";
        }
    }
    return "(no " + path + ")";
}

TEST(TranslationsContentTest, TheMenuAndTheActsShowTheDevicesLanguage) {
    struct Case {
        Language device;
        std::string forest;
        std::string nightSky;
        std::string secondAct;
        std::string actTitle;
        std::string corner;
    };
    // Besides plain translations, the rows pin the fallbacks: ChineseTraditional and Unknown
    // expect English, while the general Chinese value expects the simplified texts. They also pin
    // the digits, as Arabic expects "٢" and "١" where Hebrew keeps "2" and "1".
    const Case cases[] = {
        {Language::English, "The Forest", "The Night Sky", "2", "The Forest · Act 1", "Grown-ups"},
        {Language::French, "La forêt", "Le ciel étoilé", "2", "La forêt · Acte 1", "Adultes"},
        {Language::Arabic, "الغابة", "سماء الليل", "٢", "الغابة · الفصل ١", "للكبار"},
        {Language::Hebrew, "היער", "שמי הלילה", "2", "היער · מערכה 1", "למבוגרים"},
        {Language::ChineseTraditional, "The Forest", "The Night Sky", "2", "The Forest · Act 1", "Grown-ups"},
        {Language::Chinese, "森林", "夜空", "2", "森林 · 第1幕", "家长"},
        {Language::Unknown, "The Forest", "The Night Sky", "2", "The Forest · Act 1", "Grown-ups"},
    };
    const std::string content = "Canvas/ScrollView/Viewport/Content/";
    for (const Case& test : cases) {
        // Built inside the loop so that each language gets a fresh engine; the harness of one case
        // is destroyed before that of the next is made.
        Engine::Harness harness(Engine::RuntimeOptions{.systemLanguage = test.device});
        Engine::Result<Engine::Scene*> menu = harness.LoadScene("Main_Menu");
        ASSERT_TRUE(menu) << menu.error();
        const std::string device = "device " + std::to_string(static_cast<int>(test.device));
        EXPECT_EQ(TextAt(**menu, content + "Story_0/Card/TitlePlate/Title"), test.forest) << device;
        EXPECT_EQ(TextAt(**menu, content + "Story_4/Card/TitlePlate/Title"), test.nightSky) << device;
        // Object names count from zero and the plates from one, so Act_1 carries the number 2.
        EXPECT_EQ(TextAt(**menu, content + "Story_2/Card/Acts/Act_1/NumberPlate/Number"), test.secondAct)
            << device;
        EXPECT_EQ(TextAt(**menu, "Canvas/GrownUps/Caption"), test.corner) << device;
        // The menu's texts are all read before this load, and the menu pointer is not used after
        // it.
        Engine::Result<Engine::Scene*> act = harness.LoadScene("Forest_Act_1");
        ASSERT_TRUE(act) << act.error();
        harness.Step(2); // the intro shows its title
        EXPECT_EQ(TextAt(**act, "Intro/Title/Label"), test.actTitle) << device;
    }
}

TEST(TranslationsContentTest, TheDevelopmentButtonsAreTranslatedToo) {
    // Switched on before the harness and the menu exist, so the menu is loaded as in a development
    // build.
    Brambleton::Tools::PlatformIdentifier::SetDevelopmentBuild(true);
    Engine::Harness harness(Engine::RuntimeOptions{.systemLanguage = Language::French});
    Engine::Result<Engine::Scene*> menu = harness.LoadScene("Main_Menu");
    ASSERT_TRUE(menu) << menu.error();
    harness.Step();
    std::vector<std::string> labels;
    for (const auto& root : (*menu)->roots()) {
        std::vector<Engine::Text*> texts;
        root->GetComponentsInChildren(texts);
        for (const Engine::Text* text : texts) {
            // Filters by object name, which leaves out titles, captions and numbers held by
            // objects named otherwise.
            if (text->gameObject()->name() == "Label") {
                labels.push_back(text->text());
            }
        }
    }
    Brambleton::Tools::PlatformIdentifier::SetDevelopmentBuild(false);
    // The comparison is exact in number and order: another text on an object named "Label" among
    // those collected would fail here, as would swapping the two buttons.
    EXPECT_EQ(labels, (std::vector<std::string>{"Tout débloquer", "Supprimer la progression"}));
}

TEST(TranslationsContentTest, ThePopUpsAskTheirQuestionsInTheDevicesLanguage) {
    struct Case {
        Language device;
        std::string leave;
        std::string gate;
        std::string rateMe;
    };
    const Case cases[] = {
        {Language::English, "Leave the game?", "For grown-ups: please enter your year of birth",
         "Do you enjoy Nookfinder? A rating on the store helps us a lot."},
        {Language::German, "Spiel beenden?", "Für Eltern: Bitte geben Sie Ihr Geburtsjahr ein",
         "Gefällt Ihnen Nookfinder? Eine Bewertung im Store hilft uns sehr."},
        {Language::Arabic, "هل تريد مغادرة اللعبة؟", "للكبار: يُرجى إدخال سنة ميلادك",
         "هل تستمتع بلعبة Nookfinder؟ تقييمك في المتجر يساعدنا كثيرًا."},
        {Language::ChineseSimplified, "要退出游戏吗？", "家长专用：请输入您的出生年份",
         "喜欢 Nookfinder 吗？在应用商店给我们评分会对我们帮助很大。"},
    };
    for (const Case& test : cases) {
        Engine::Harness harness(Engine::RuntimeOptions{.systemLanguage = test.device});
        ASSERT_TRUE(harness.LoadScene("Main_Menu"));
        // Returns the text of a fresh copy of the template, or a bracketed message that then shows
        // up in the failed comparison. Each return gives a std::string, which lets the lambda's
        // return type be deduced.
        const auto question = [](const char* templatePath, const char* path) {
            Engine::Result<Engine::Object*> loaded = Engine::AssetStore::Current().Load(templatePath);
            const auto* original = loaded ? dynamic_cast<Engine::GameObject*>(*loaded) : nullptr;
            if (original == nullptr) {
                return std::string("(no template ") + templatePath + ")";
            }
            // Works on a copy, so activating the panel does not alter the loaded template.
            Engine::GameObject* popUp = Engine::Instantiate(*original);
            Engine::Transform* panel = popUp->transform()->Find("Panel");
            panel->gameObject()->SetActive(true); // shown as when displayed
            Engine::Transform* found = popUp->transform()->Find(path);
            const Engine::Text* text =
                found != nullptr ? found->gameObject()->GetComponent<Engine::Text>() : nullptr;
            return text != nullptr ? text->text() : std::string("(no text at ") + path + ")";
        };
        const std::string device = "device " + std::to_string(static_cast<int>(test.device));
        EXPECT_EQ(question("Templates/PopUp/ExitConfirmation.json", "Panel/Frame/Question"), test.leave)
            << device;
        EXPECT_EQ(question("Templates/PopUp/ParentalGate.json", "Panel/Frame/Question"), test.gate) << device;
        EXPECT_EQ(question("Templates/PopUp/RateMe.json", "Panel/Frame/Question"), test.rateMe) << device;
    }
}

// The pop-up of that template as shown, with every object on the way to `path` active (a page shows as its
// tab is tapped); the text there, or null.
const Engine::Text* ShownTextOfPopUp(const std::string& templatePath, const std::string& path) {
    // A failed load and an asset that is no GameObject both end as null here, and the caller
    // asserts on it.
    Engine::Result<Engine::Object*> loaded = Engine::AssetStore::Current().Load(templatePath);
    const auto* original = loaded ? dynamic_cast<Engine::GameObject*>(*loaded) : nullptr;
    if (original == nullptr) {
        return nullptr;
    }
    // Every call instantiates its own copy, so texts fetched by separate calls belong to separate
    // pop-ups.
    Engine::Transform* found = Engine::Instantiate(*original)->transform();
    // Walks one name at a time, because each object on the way must be activated, parents before
    // children. For "Panel/Frame" (11 characters), the first pass takes "Panel" and moves from to
    // 6; the second finds no slash, so min gives 11 and it takes "Frame"; from becomes 12 and the
    // loop ends. A name that is not found leaves found null, which also ends it.
    for (std::size_t from = 0; found != nullptr && from <= path.size();) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        found = found->Find(path.substr(from, slash - from));
        if (found != nullptr) {
            found->gameObject()->SetActive(true);
        }
        from = slash + 1;
    }
    return found != nullptr ? found->gameObject()->GetComponent<Engine::Text>() : nullptr;
}

TEST(TranslationsContentTest, TheInformationPagesSpeakTheDevicesLanguageAndMirrorInArabicAndHebrew) {
    using Alignment = Engine::RichText::HorizontalAlignment;
    struct Case {
        Language device;
        std::string privacyTab;
        std::string privacyStart;
        std::string musicSwitch;
        std::string mailButton;
        Alignment pages;
    };
    // The last column serves twice: Alignment::Right is the expected alignment and also marks the
    // rows whose layout must be mirrored.
    const Case cases[] = {
        {Language::English, "Privacy", "What the game keeps", "Music", "Write to us", Alignment::Left},
        {Language::French, "Confidentialité", "Ce que le jeu garde", "Musique", "Nous écrire",
         Alignment::Left},
        {Language::Arabic, "الخصوصية", "ما تحفظه اللعبة", "الموسيقى", "راسلنا", Alignment::Right},
        {Language::Hebrew, "פרטיות", "מה שהמשחק שומר", "מוזיקה", "כתבו לנו", Alignment::Right},
        {Language::ChineseSimplified, "隐私", "游戏在本设备上保存", "音乐", "给我们写信", Alignment::Left},
    };
    const std::string info = "Templates/PopUp/InfoMenu.json";
    const std::string pages = "Panel/Frame/Pages/";
    for (const Case& test : cases) {
        SCOPED_TRACE("device " + std::to_string(static_cast<int>(test.device)));
        Engine::Harness harness(Engine::RuntimeOptions{.systemLanguage = test.device});
        ASSERT_TRUE(harness.LoadScene("Main_Menu"));
        const Engine::Text* tab = ShownTextOfPopUp(info, "Panel/Frame/Tabs/Privacy/Label");
        const Engine::Text* privacy = ShownTextOfPopUp(info, pages + "Privacy/Viewport/Content/Text");
        const Engine::Text* music = ShownTextOfPopUp(info, pages + "Sound/Viewport/Content/Music/Label");
        const Engine::Text* mail = ShownTextOfPopUp(info, pages + "Contact/Viewport/Content/Mail/Label");
        // Checked together and fatally, since all four pointers are dereferenced below.
        ASSERT_TRUE(tab != nullptr && privacy != nullptr && music != nullptr && mail != nullptr);
        EXPECT_EQ(tab->text(), test.privacyTab);
        // Only the opening of the long page is compared. Both sizes count bytes, so the cut falls
        // at the same place for non-Latin text too.
        EXPECT_EQ(privacy->text().substr(0, test.privacyStart.size()), test.privacyStart);
        EXPECT_EQ(music->text(), test.musicSwitch);
        EXPECT_EQ(mail->text(), test.mailButton);
        // Climbs from the Label to its tab, Privacy, and from there to Tabs, which holds the
        // layout group.
        const auto* tabs =
            tab->transform()->parent()->parent()->gameObject()->GetComponent<Engine::HorizontalLayoutGroup>();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->reverseArrangement, test.pages == Alignment::Right)
            << "the first tab on the reading side";
        // ShownTextOfPopUp returns the base type, while alignment and direction belong to
        // RichText, hence the cast. The tab and mail labels are compared by their words only.
        for (const Engine::Text* aligned : {privacy, music}) {
            const auto* rich = dynamic_cast<const Engine::RichText*>(aligned);
            ASSERT_NE(rich, nullptr) << aligned->gameObject()->name();
            EXPECT_EQ(rich->horizontalAlignment(), test.pages) << aligned->text();
            EXPECT_EQ(rich->isRightToLeftText, test.pages == Alignment::Right);
        }
    }
}

} // namespace
