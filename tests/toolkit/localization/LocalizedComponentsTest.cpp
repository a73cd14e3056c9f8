// The components that put translated texts and pictures on screen, mirror alignments and layouts for
// right-to-left languages and fill tokens of displayed texts, in scenes of the headless engine.

#include "toolkit/localization/ImageSwap.hpp"
#include "toolkit/localization/LocalizedText.hpp"
#include "toolkit/localization/RTLLayoutMirror.hpp"
#include "toolkit/localization/RTLTextAligner.hpp"
#include "toolkit/localization/TextReplacer.hpp"
#include "toolkit/localization/TextReplacer_Interaction.hpp"
#include "toolkit/localization/Translation.hpp"

#include "toolkit/interaction/InteractionProbes.hpp"

#include "engine/io/Paths.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using Engine::RichText;
using Engine::Text;
using Language = Engine::SystemLanguage;

// Two languages, English and Hebrew; category 0 "Menu" (id "menu") holds "Title" (id "title") and
// "Play" (id "play").
constexpr const char* kTranslations = R"({"type": "TranslationAsset", "langs": ["English", "Hebrew"],
    "categories": [{"id": {"name": "Menu", "id": "menu"}, "entries": [
        {"id": {"name": "Title", "id": "title"}, "texts": ["Hide and seek", "מחבואים"]},
        {"id": {"name": "Play", "id": "play"}, "texts": ["Play", "שחקו"]}]}]})";

// Each test describes its canvas as JSON, passes it to Load and then reads the components back
// through Find and Get. Load may be called again within a test to repeat the scene with another
// device language.
class LocalizedScene : public ::testing::Test {
protected:
    LocalizedScene() {
        // The tap test computes its coordinates from this size.
        Engine::Screen::SetSize(1280, 720);
        content.Write("Resources/Translations/TranslationsAsset.json", kTranslations);
    }

    // Starts the engine with the device in `device` and loads a canvas with the given children.
    void Load(Language device, const std::string& children) {
        // Assigning alone would build the new engine before the old one is destroyed. Pointers
        // obtained from an earlier Load are invalid from here on.
        harness.reset(); // one engine at a time
        harness = std::make_unique<Engine::Harness>(
            Engine::RuntimeOptions{.content = content.root(), .systemLanguage = device});
        // The children are pasted in as they are, so they must be complete JSON objects separated
        // by commas, with no comma at the end. Each call overwrites the same scene file.
        content.Write("Scenes/Texts.json",
                      R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas"}], "children": [)" +
                          children + "]}]}");
        Engine::Result<Engine::Scene*> scene = harness->LoadScene("Scenes/Texts.json");
        ASSERT_TRUE(scene) << scene.error();
        scene_ = *scene;
        // One frame runs before Load returns, so tests can check the applied texts and layouts
        // straight away.
        harness->Step();
    }

    Engine::GameObject* Find(const std::string& path) const {
        // The path starts below the first root, the canvas, so callers write "Panel/Left" and not
        // "Canvas/Panel/Left".
        Engine::Transform* found = scene_->roots().front()->transform()->Find(path);
        // An ASSERT macro needs a function returning void, so this records the failure with its
        // path and a null result is returned instead.
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject() : nullptr;
    }

    // A path that is not found gives null after Find has recorded the failure; the tests
    // dereference the result directly.
    template <typename T>
    T* Get(const std::string& path) const {
        Engine::GameObject* object = Find(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    // Declared before the harness so that it is destroyed after it, keeping the content folder in
    // place while the engine shuts down.
    TestSupport::TempContent content;
    std::unique_ptr<Engine::Harness> harness;

private:
    // Set by Load, so Find and Get can be used only after a successful one.
    Engine::Scene* scene_ = nullptr;
};

// An element of the canvas, 600 x 80 in its middle, with the given components.
std::string Element(const std::string& name, const std::string& components,
                    const std::string& children = "") {
    // The components go inside the list brackets as raw JSON, and an empty children string yields
    // an empty list. The name becomes a path segment for Find.
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "sizeDelta": [600, 80]},
        "components": [)" +
           components + R"(], "children": [)" + children + "]}";
}

TEST_F(LocalizedScene, TextsShowTheEntryOfTheActiveLanguageAndRichTextsItsDirection) {
    struct Case {
        Language device;
        std::string title;
        bool rightToLeft;
    };
    // German is not in the table, so its row expects the English text and direction.
    for (const Case& test :
         {Case{Language::English, "Hide and seek", false}, Case{Language::Hebrew, "מחבואים", true},
          Case{Language::German, "Hide and seek", false}}) {
        // The four elements cover a plain and a rich text addressed by position, a rich text
        // addressed by identifiers, and a translation with an entry but no category.
        Load(
            test.device,
            Element(
                "ByPosition",
                R"({"type": "Text", "text": "authored"}, {"type": "Translation", "category": 0, "entry": 0})") +
                "," +
                Element(
                    "RichByPosition",
                    R"({"type": "RichText", "text": "authored"}, {"type": "Translation", "category": 0, "entry": 1})") +
                "," +
                Element(
                    "ById",
                    R"({"type": "RichText", "text": "authored"}, {"type": "LocalizedText", "_localization": {
                     "_reference": {"asset": "Resources/Translations/TranslationsAsset.json"},
                     "_category": {"id": "menu"}, "_entry": {"id": "title"}}})") +
                "," +
                Element("Unset",
                        R"({"type": "Text", "text": "authored"}, {"type": "Translation", "entry": 0})"));
        const std::string device = "device " + std::to_string(static_cast<int>(test.device));
        EXPECT_EQ(Get<Text>("ByPosition")->text(), test.title) << device;
        // This element uses entry 1, "Play", so it does not share the title expected of the
        // others.
        EXPECT_EQ(Get<RichText>("RichByPosition")->text(), test.device == Language::Hebrew ? "שחקו" : "Play")
            << device;
        EXPECT_EQ(Get<RichText>("RichByPosition")->isRightToLeftText, test.rightToLeft) << device;
        EXPECT_EQ(Get<RichText>("ById")->text(), test.title) << device;
        EXPECT_EQ(Get<RichText>("ById")->isRightToLeftText, test.rightToLeft) << device;
        EXPECT_EQ(Get<Text>("Unset")->text(), "authored")
            << "a Translation without a category leaves the text";
    }
}

TEST_F(LocalizedScene, ReenablingShowsTheTextAgainAndMissingPiecesShowTheFallBacks) {
    // Beside the working "Pop", each element lacks one thing: a reference to the table, an entry
    // with the given identifier, or a position inside the table, which has only entries 0 and 1.
    Load(
        Language::English,
        Element(
            "Pop",
            R"({"type": "Text", "text": "authored"}, {"type": "Translation", "category": 0, "entry": 0})") +
            "," + Element("NoFile", R"({"type": "RichText"}, {"type": "LocalizedText", "_localization": {
                 "_category": {"id": "menu"}, "_entry": {"id": "title"}}})") +
            "," + Element("NoEntry", R"({"type": "RichText"}, {"type": "LocalizedText", "_localization": {
                 "_reference": {"asset": "Resources/Translations/TranslationsAsset.json"},
                 "_category": {"id": "menu"}, "_entry": {"id": "missing"}}})") +
            "," +
            Element(
                "OutOfRange",
                R"({"type": "Text", "text": "authored"}, {"type": "Translation", "category": 0, "entry": 7})"));
    EXPECT_EQ(Get<RichText>("NoFile")->text(), "No translation file found");
    EXPECT_EQ(Get<RichText>("NoEntry")->text(), "No entry provided or found");
    EXPECT_EQ(Get<Text>("OutOfRange")->text(), "") << "a position out of range shows no text";

    auto* translation = Get<Brambleton::Tools::Translation>("Pop");
    // The new position is applied by the Reenable call below: entry 1 of category 0 is "Play".
    translation->entry = 1;
    translation->Reenable();
    EXPECT_EQ(Get<Text>("Pop")->text(), "Play");
    // Puts a different text in place, so that "Play" can only return through the enabling below.
    Get<Text>("Pop")->SetText("changed");
    Find("Pop")->SetActive(false);
    Find("Pop")->SetActive(true);
    EXPECT_EQ(Get<Text>("Pop")->text(), "Play") << "enabling applies the text again";
}

TEST_F(LocalizedScene, RightToLeftLanguagesMirrorLeftAlignedTextsOnly) {
    // One text for each horizontal side, plus an inactive one that the aligner has to reach
    // although it is not shown. The same JSON serves all three loads.
    const std::string texts = Element("Left", R"({"type": "RichText", "alignment": "UpperLeft"})") + "," +
                              Element("Centred", R"({"type": "RichText", "alignment": "MiddleCenter"})") +
                              "," + Element("Right", R"({"type": "RichText", "alignment": "LowerRight"})") +
                              "," +
                              R"({"name": "Hidden", "active": false, "transform": {"type": "RectTransform"},
                                  "components": [{"type": "RichText", "alignment": "MiddleLeft"}]})";
    using Engine::TextAnchor;
    for (const Language device : {Language::Hebrew, Language::English}) {
        Load(device, Element("Panel", R"({"type": "RTLTextAligner"})", texts));
        const bool mirrored = device == Language::Hebrew;
        // Only the horizontal part changes: UpperLeft becomes UpperRight and stays at the top.
        EXPECT_EQ(Get<RichText>("Panel/Left")->alignment,
                  mirrored ? TextAnchor::UpperRight : TextAnchor::UpperLeft);
        EXPECT_EQ(Get<RichText>("Panel/Hidden")->alignment,
                  mirrored ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft)
            << "inactive texts are mirrored too";
        EXPECT_EQ(Get<RichText>("Panel/Centred")->alignment, TextAnchor::MiddleCenter);
        // Right-aligned texts stay on the right in Hebrew as well, so the aligner moves left to
        // right and does not swap the two sides.
        EXPECT_EQ(Get<RichText>("Panel/Right")->alignment, TextAnchor::LowerRight);
    }
    // A language forced back to a left-to-right one puts the authored alignment back on the next enable.
    Load(Language::Hebrew, Element("Panel", R"({"type": "RTLTextAligner"})", texts));
    // The language is changed on the asset that the aligner also consults, and the panel is then
    // switched off and on to make it align again.
    Brambleton::Tools::TranslationAsset::FromResources()->SetCachedLang(Language::English);
    Find("Panel")->SetActive(false);
    Find("Panel")->SetActive(true);
    EXPECT_EQ(Get<RichText>("Panel/Left")->alignment, TextAnchor::UpperLeft);
}

TEST_F(LocalizedScene, RightToLeftLanguagesMirrorTheListedRowsAndRectangles) {
    // Each listed target is written as a path, a colon and a component type. Unlike the paths
    // given to Find, these begin with the canvas itself.
    const std::string mirror =
        R"({"type": "RTLLayoutMirror", "_rows": ["Canvas/Panel/Row:HorizontalLayoutGroup"],
                                   "_sides": ["Canvas/Panel/Box:RectTransform"]})";
    // Box takes the left quarter of the panel with its pivot on its left edge, 60 units in. Its
    // vertical values are not symmetric in every field, so an unwanted vertical change in the
    // position would show.
    const std::string children =
        Element("Row", R"({"type": "HorizontalLayoutGroup"})") + "," +
        R"({"name": "Box", "transform": {"type": "RectTransform", "anchorMin": [0, 0.2],
                                     "anchorMax": [0.25, 0.8], "pivot": [0, 0.5], "anchoredPosition": [60, 5]}})";
    using Engine::Vector2;
    // Looked up anew on each call because Load replaces the scene, and cast because the anchors
    // and pivot belong to the derived transform type.
    const auto placed = [&] { return dynamic_cast<Engine::RectTransform*>(Find("Panel/Box")->transform()); };
    // Used for the English load and again after the language is forced back, so both must give
    // exactly the authored values.
    const auto expectAuthored = [&] {
        EXPECT_FALSE(Get<Engine::HorizontalLayoutGroup>("Panel/Row")->reverseArrangement);
        EXPECT_EQ(placed()->anchorMin(), (Vector2{0, 0.2f}));
        EXPECT_EQ(placed()->anchorMax(), (Vector2{0.25f, 0.8f}));
        EXPECT_EQ(placed()->pivot(), (Vector2{0, 0.5f}));
        EXPECT_EQ(placed()->anchoredPosition(), (Vector2{60, 5}));
    };
    Load(Language::English, Element("Panel", mirror, children));
    expectAuthored();

    Load(Language::Hebrew, Element("Panel", mirror, children));
    EXPECT_TRUE(Get<Engine::HorizontalLayoutGroup>("Panel/Row")->reverseArrangement);
    // Mirroring takes 1 - x and swaps the ends: the old maximum 0.25 gives the new minimum 0.75,
    // and the old minimum 0 gives the new maximum 1. The vertical values stay.
    EXPECT_EQ(placed()->anchorMin(), (Vector2{0.75f, 0.2f}));
    EXPECT_EQ(placed()->anchorMax(), (Vector2{1, 0.8f}));
    // The pivot goes from 0 to 1 - 0 = 1 and the offset from 60 to -60, so Box lies as far from
    // the right edge as it did from the left.
    EXPECT_EQ(placed()->pivot(), (Vector2{1, 0.5f}));
    EXPECT_EQ(placed()->anchoredPosition(), (Vector2{-60, 5}));

    // Forced back to a left-to-right language, the next enable puts the authored layout back.
    Brambleton::Tools::TranslationAsset::FromResources()->SetCachedLang(Language::English);
    Find("Panel")->SetActive(false);
    Find("Panel")->SetActive(true);
    expectAuthored();
}

TEST_F(LocalizedScene, ImageSwapShowsThePictureOfTheDevicesLanguageElseEnglishElseTheFirst) {
    // The same image is copied under three names; the checks tell the sprites apart by name, not
    // by content.
    for (const char* name : {"French", "English", "Spanish"}) {
        std::filesystem::create_directories(content.root() / "Pictures");
        std::filesystem::copy_file(Engine::Paths::ContentPath() / "Pictures/Common/HintIcon.png",
                                   content.root() / "Pictures" / (std::string(name) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Builds one list element whose sprite file carries the name of its language.
    const auto entry = [](const char* lang) {
        return R"({"lang": ")" + std::string(lang) + R"(", "sprite": {"asset": "Pictures/)" + lang +
               R"(.png"}})";
    };
    struct Case {
        Language device;
        std::string entries;
        std::string shown;
    };
    // In order: English is chosen although it is second in the list, the first picture is chosen
    // when English is absent too, the device's own language wins over the first picture, and an
    // empty list shows nothing.
    const Case cases[] = {
        {Language::German, entry("French") + "," + entry("English"), "English"},
        {Language::German, entry("French") + "," + entry("Spanish"), "French"},
        {Language::Spanish, entry("French") + "," + entry("Spanish"), "Spanish"},
        {Language::German, "", ""},
    };
    for (const Case& test : cases) {
        Load(test.device, Element("Flag", R"({"type": "Image"}, {"type": "ImageSwap", "Traduction": [)" +
                                              test.entries + "]}"));
        // The sprite is null when the list is empty, which the comparison below treats as an empty
        // name.
        const Engine::Sprite* shown = Get<Engine::Image>("Flag")->sprite.get();
        EXPECT_EQ(shown != nullptr ? shown->name() : "", test.shown) << test.entries;
    }
}

TEST_F(LocalizedScene, ReplacersFillTheirTokensEveryFrameFromTheRecordedText) {
    // This is the value that the version replacer puts in place of its token.
    content.Write("Resources/version.txt", "2.1");
    // "Two" carries two replacers and two texts. The first replacer names no token and fills {0},
    // the second fills {1}, and both work on the plain and the rich text.
    Load(Language::English,
         Element("About", R"({"type": "Text", "text": "Version {0}"}, {"type": "TextReplacer_Version"})") +
             "," +
             Element("Two",
                     R"({"type": "Text", "text": "{0} and {1}, {0}!"}, {"type": "RichText", "text": "[{1}]"},
                 {"type": "TextReplacer", "replaceBy": "cats"}, {"type": "TextReplacer", "toReplace": "{1}", "replaceBy": "dogs"})") +
             "," +
             Element("Store",
                     R"({"type": "Text", "text": "Rate us on {0}"}, {"type": "TextReplacer_Store"})"));
    harness->Step();
    EXPECT_EQ(Get<Text>("About")->text(), "Version 2.1");
    EXPECT_EQ(Get<Text>("Two")->text(), "cats and dogs, cats!");
    EXPECT_EQ(Get<RichText>("Two")->text(), "[dogs]") << "the rich text of the object too";
    EXPECT_EQ(Get<Text>("Store")->text(), "Rate us on Google Store");

    std::vector<Brambleton::Tools::TextReplacer*> replacers;
    // The components come in the order of the JSON, so index 1 is the replacer of {1}.
    Find("Two")->GetComponents(replacers);
    ASSERT_EQ(replacers.size(), 2u);
    replacers[1]->SetReplaceBy("birds");
    // This text has no tokens, so the result below can only be built from the recorded "{0} and
    // {1}, {0}!" with the new value for {1}.
    Get<Text>("Two")->SetText("overwritten");
    harness->Step();
    EXPECT_EQ(Get<Text>("Two")->text(), "cats and birds, cats!") << "rebuilt from the recorded text";
}

TEST_F(LocalizedScene, AVersionReplacerWithoutTheResourceShowsAnEmptyValue) {
    Load(Language::English,
         Element("About", R"({"type": "Text", "text": "Version {0}"}, {"type": "TextReplacer_Version"})"));
    // No version file is written in this test, so the token is replaced by nothing and the space
    // before it remains.
    harness->Step();
    EXPECT_EQ(Get<Text>("About")->text(), "Version ");
}

TEST_F(LocalizedScene, ATapOnTheLinkOfAnInteractionReplacerFiresItsSelectors) {
    Load(
        Language::English,
        Element(
            "Link",
            R"({"type": "RichText", "fontSize": 40, "alignment": "MiddleLeft", "horizontalOverflow": "Overflow",
                             "text": "Tap <link={0}>here</link> to play"},
                            {"type": "TextReplacer_Interaction", "interactions": [{"selectedValues": [{"selectedValue": "go"}]}]})"));
    auto* replacer = Get<Brambleton::Tools::TextReplacer_Interaction>("Link");
    auto* recorder = Find("Link")->AddComponent<InteractionProbes::RecordingController>();
    // The scene JSON gives the interaction no controller, so the recorder is attached here, before
    // the taps.
    replacer->interactions[0].controller = recorder;
    harness->Step();
    // The token inside the link tag becomes the replacer's own instance id in quotes, which ties
    // the link to this component.
    EXPECT_EQ(Get<RichText>("Link")->text(),
              "Tap <link=\"" + std::to_string(replacer->GetInstanceID()) + "\">here</link> to play");

    // The element spans x 340..940 on the 1280-wide screen; "Tap " is about 80 pixels at this size, "here"
    // about 85 more.
    harness->Tap({340 + 20, 360});
    // The tap is followed by a step before its effect is checked, here as well as for the second
    // tap.
    harness->Step();
    EXPECT_TRUE(recorder->calls.empty()) << "a tap on the plain words fires nothing";
    // An offset of 120 falls inside "here", which covers roughly 80 to 165, and 360 is the
    // vertical middle of the 720-high screen.
    harness->Tap({340 + 120, 360});
    harness->Step();
    // The entry in the JSON names only its value, so playing is what an entry does by default. The
    // exact list also shows that one tap fires once.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Play:go"}))
        << "a tap on the link fires the selector";
}

} // namespace
