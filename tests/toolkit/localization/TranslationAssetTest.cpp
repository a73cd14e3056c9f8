// The translation table: the active language from the device's, the lookups and their fall-backs, and the
// merges authoring tools use.

#include "toolkit/localization/TranslationAsset.hpp"

#include "engine/runtime/Harness.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Brambleton::Tools::GUID;
using Brambleton::Tools::TranslationAsset;
using Brambleton::Tools::TranslationCategory;
using Brambleton::Tools::TranslationEntry;
using Language = Engine::SystemLanguage;

// One category "Menu" (id "menu") of two entries, "Play" (id "play") and "Quit" (id "quit"), with a text
// per language of `langs`: the entry's name, a space and the language's position.
TranslationAsset& MakeAsset(TranslationAsset& asset, std::vector<Language> langs) {
    // The list is moved from here, so the loops below read asset.langs and not the parameter.
    asset.langs = std::move(langs);
    TranslationCategory menu("Menu");
    // Fixed identifiers let the tests look the category and its entries up with Id.
    menu.id.id = "menu";
    for (const char* name : {"Play", "Quit"}) {
        std::vector<std::string> texts;
        for (std::size_t lang = 0; lang < asset.langs.size(); ++lang) {
            texts.push_back(std::string(name) + " " + std::to_string(lang));
        }
        TranslationEntry entry(name, texts);
        // The conversion to std::string makes this compare characters; two plain character
        // pointers would compare addresses.
        entry.id.id = name == std::string("Play") ? "play" : "quit";
        menu.entries.push_back(entry);
    }
    // Appends to whatever the asset holds, so callers pass a new asset to get exactly one
    // category.
    asset.categories.push_back(menu);
    return asset;
}

// Makes a lookup key with just the identifier set. GetText takes pointers to keys, so callers
// store the result in a variable first.
GUID Id(const char* id) {
    GUID guid;
    guid.id = id;
    return guid;
}

// One row of the language choice: index is the position of chosen within langs, or -1 when chosen
// is not listed there.
struct ActiveCase {
    Language device;
    std::vector<Language> langs;
    Language chosen;
    int index;
};

TEST(TranslationAssetTest, TheActiveLanguageFollowsTheDevicesAmongTheSupportedOnes) {
    // An exact match wins. Both Chinese variants accept plain Chinese, and plain Chinese accepts
    // the simplified variant but not the traditional one; traditional does not accept simplified
    // either. Everything else gives English, even where the list lacks it, as in the German row
    // with index -1.
    const ActiveCase cases[] = {
        {Language::French, {Language::English, Language::French}, Language::French, 1},
        {Language::ChineseTraditional, {Language::English, Language::Chinese}, Language::Chinese, 1},
        {Language::ChineseSimplified, {Language::English, Language::Chinese}, Language::Chinese, 1},
        {Language::Chinese, {Language::English, Language::ChineseSimplified}, Language::ChineseSimplified, 1},
        {Language::ChineseTraditional,
         {Language::English, Language::ChineseSimplified},
         Language::English,
         0},
        {Language::Chinese, {Language::English, Language::ChineseTraditional}, Language::English, 0},
        {Language::German, {Language::French, Language::Spanish}, Language::English, -1},
        {Language::Unknown, {Language::Arabic, Language::English}, Language::English, 1},
        {Language::Hebrew, {Language::English, Language::Hebrew}, Language::Hebrew, 1},
    };
    for (const ActiveCase& test : cases) {
        // Each row needs its own engine for the device language and its own asset, because an
        // asset keeps its choice once made.
        Engine::Harness harness(Engine::RuntimeOptions{.systemLanguage = test.device});
        TranslationAsset asset;
        MakeAsset(asset, test.langs);
        EXPECT_EQ(asset.GetActiveLang(), test.chosen) << "device " << static_cast<int>(test.device);
        EXPECT_EQ(asset.GetActiveLangIndex(), test.index) << "device " << static_cast<int>(test.device);
        const GUID menu = Id("menu");
        const GUID play = Id("play");
        // With index -1 the lookup gives the missing-entry text and does not borrow another
        // language; otherwise "Play 1", for example, proves that the text came from position 1.
        EXPECT_EQ(asset.GetText(&menu, &play), test.index < 0 ? std::string(TranslationAsset::NO_ENTRY)
                                                              : "Play " + std::to_string(test.index));
    }
}

TEST(TranslationAssetTest, TheChoiceIsKeptOnceMadeAndACachedLanguageForcesIt) {
    Engine::Harness harness(Engine::RuntimeOptions{.systemLanguage = Language::Hebrew});
    TranslationAsset asset;
    MakeAsset(asset, {Language::English, Language::Hebrew, Language::Arabic});
    // This has to come before IsRtlLang, which makes the choice and stores it.
    EXPECT_EQ(asset.CachedLang(), Language::Unknown) << "nothing is cached before the first use";
    EXPECT_TRUE(asset.IsRtlLang());
    EXPECT_EQ(asset.CachedLang(), Language::Hebrew);
    asset.SetCachedLang(Language::English);
    EXPECT_EQ(asset.GetActiveLang(), Language::English);
    EXPECT_FALSE(asset.IsRtlLang());
    // Unknown marks the cache as empty, so the forced English is dropped and the device's Hebrew
    // is chosen again.
    asset.SetCachedLang(Language::Unknown);
    EXPECT_EQ(asset.GetActiveLang(), Language::Hebrew) << "an Unknown cache asks the device again";
}

TEST(TranslationAssetTest, IdentifierLookupsFallBackOnTheTwoLiterals) {
    Engine::Harness harness(Engine::RuntimeOptions{.systemLanguage = Language::English});
    TranslationAsset asset;
    MakeAsset(asset, {Language::English, Language::French});
    const GUID menu = Id("menu");
    const GUID quit = Id("quit");
    const GUID other = Id("other");
    struct Case {
        const GUID* category;
        const GUID* entry;
        int lang;
        std::string text;
    };
    // The category is checked first, so two null keys give the category message. An unknown
    // category, an unknown or null entry and a language position outside 0 to 1 all give the entry
    // message.
    const Case cases[] = {
        {&menu, &quit, 1, "Quit 1"},
        {nullptr, &quit, 0, "No category provided"},
        {nullptr, nullptr, 0, "No category provided"},
        {&menu, nullptr, 0, "No entry provided or found"},
        {&other, &quit, 0, "No entry provided or found"},
        {&menu, &other, 0, "No entry provided or found"},
        {&menu, &quit, 2, "No entry provided or found"},
        {&menu, &quit, -1, "No entry provided or found"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(asset.GetText(test.category, test.entry, test.lang), test.text)
            << (test.category ? test.category->id : "no category") << " / "
            << (test.entry ? test.entry->id : "no entry") << " / " << test.lang;
    }
}

TEST(TranslationAssetTest, PositionLookupsGiveNoTextOutOfRange) {
    Engine::Harness harness(Engine::RuntimeOptions{.systemLanguage = Language::French});
    TranslationAsset asset;
    MakeAsset(asset, {Language::English, Language::French});
    // Stops the test on null, since the next checks dereference the result.
    ASSERT_NE(asset.GetText(0, 1), nullptr);
    EXPECT_EQ(*asset.GetText(0, 1), "Quit 1") << "the active language";
    // The third argument picks the language directly, so English is read although French is
    // active.
    EXPECT_EQ(*asset.GetText(0, 0, 0), "Play 0");
    // Each triple has a single bad position, either -1 or one past the end, for a table of one
    // category, two entries and two languages.
    for (const auto& [category, entry, lang] : std::vector<std::tuple<int, int, int>>{
             {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 2, 0}, {0, 0, -1}, {0, 0, 2}}) {
        EXPECT_EQ(asset.GetText(category, entry, lang), nullptr) << category << " " << entry << " " << lang;
    }
}

TEST(TranslationAssetTest, LoadedFromContentItsEntriesAreFoundByIdAndMissingIdsAreMade) {
    TestSupport::TempContent content;
    // The first entry has a blank name in its id but a name of its own, and the second has a name
    // but a blank identifier. The checks below show how loading fills each gap.
    content.Write("Resources/Translations/TranslationsAsset.json", R"({"type": "TranslationAsset",
        "langs": ["English", "Arabic"],
        "categories": [{"id": {"name": "Menu", "id": "menu"},
                        "entries": [{"id": {"name": "", "id": "title"}, "name": "Title", "texts": ["Hello", "مرحبا"]},
                                    {"id": {"name": "Old", "id": ""}, "texts": ["x", "y"]}]}]})");
    Engine::Harness harness(
        Engine::RuntimeOptions{.content = content.root(), .systemLanguage = Language::Arabic});
    // Called after the harness is built, because the table comes from the content folder given to
    // the engine.
    TranslationAsset* asset = TranslationAsset::FromResources();
    ASSERT_NE(asset, nullptr);
    const GUID menu = Id("menu");
    const GUID title = Id("title");
    EXPECT_EQ(asset->GetText(&menu, &title), "مرحبا");
    EXPECT_TRUE(asset->IsRtlLang());
    const TranslationCategory& category = asset->categories[0];
    EXPECT_EQ(category.entries[0].Name(), "Title") << "the stored name when the id has none";
    // The usual written form of a GUID has 32 hexadecimal digits and 4 hyphens, 36 characters in
    // all.
    EXPECT_EQ(category.entries[1].id.id.size(), 36u) << "an entry without an id gets a fresh one";
    EXPECT_EQ(category.IndexOfEntry("Old"), 1);
    EXPECT_EQ(category.IndexOfEntry(""), -1);
    EXPECT_EQ(category.IndexOfEntry("old"), -1) << "names compare exactly";
}

TEST(TranslationAssetTest, MergesKeepOrReplaceTheEntriesByName) {
    // Flattens a category to strings such as "A=a", so that names, first texts and order are
    // compared together.
    const auto names = [](const TranslationCategory& category) {
        std::vector<std::string> found;
        for (const TranslationEntry& entry : category.entries) {
            found.push_back(entry.Name() + "=" + (entry.texts.empty() ? "" : entry.texts[0]));
        }
        return found;
    };
    TranslationCategory category("Menu", {TranslationEntry("A", {"a"}), TranslationEntry("B", {"b"})});
    category.Init();
    // Kept as a copy, because the merges below change the list of entries.
    const std::string idOfB = category.entries[1].id.id;

    // B is already there and keeps its text, C is appended, and the entry without a name is left
    // out.
    category.MergeKeepExisting(
        {TranslationEntry("B", {"new b"}), TranslationEntry("C", {"c"}), TranslationEntry("", {"?"})});
    EXPECT_EQ(names(category), (std::vector<std::string>{"A=a", "B=b", "C=c"}));
    // Counts the given entries whose names are present: C is, D is not. Their empty text lists
    // play no part.
    EXPECT_EQ(category.ContainsEntry({TranslationEntry("C", {}), TranslationEntry("D", {})}), 1);

    // A and C are not among the given entries and go. B keeps its place and takes the new text,
    // and D follows it although it was given first.
    category.MergeKeepNew({TranslationEntry("D", {"d"}), TranslationEntry("B", {"new b"})});
    EXPECT_EQ(names(category), (std::vector<std::string>{"B=new b", "D=d"}))
        << "existing order, then the new";
    EXPECT_EQ(category.entries[0].id.id, idOfB) << "a kept entry keeps its id";
    EXPECT_NE(category.FindEntry(idOfB), nullptr) << "the map is rebuilt";

    // Adds an empty text at the end of each entry, which makes room for one more language.
    category.AddEntriesLanguage();
    EXPECT_EQ(category.entries[0].texts, (std::vector<std::string>{"new b", ""}));
    // Removes the first text from each entry, so D goes from "d" and an empty text to the empty
    // one alone.
    category.RemoveEntriesLanguage(0);
    EXPECT_EQ(category.entries[1].texts, (std::vector<std::string>{""}));

    category.MergeKeepNew({});
    EXPECT_EQ(category.NbEntries(), 0u) << "merging nothing empties the category";
}

} // namespace
