#pragma once
// The game's texts in every supported language: categories of entries, each entry one text per
// language of `langs`. The active language follows the device's (worked out once per loaded asset);
// texts are looked up by identifiers or by list positions, with fixed fall-backs when something is
// missing. Lookups never fail.

#include "toolkit/core/override/ScriptableOverride.hpp"
#include "toolkit/localization/TranslationCategory.hpp"

#include "engine/platform/SystemLanguage.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class TranslationAsset : public ScriptableOverride<TranslationAsset> {
public:
    using Language = Engine::SystemLanguage;

    static constexpr const char* NO_CATEGORY = "No category provided";
    static constexpr const char* NO_ENTRY = "No entry provided or found";

    std::vector<TranslationCategory> categories;
    // The supported languages; position i matches texts[i] of every entry.
    std::vector<Language> langs;

    // The asset at the resource "Translations/TranslationsAsset", else at "TranslationsAsset"; null
    // when neither is a TranslationAsset.
    static TranslationAsset* FromResources();
    // The default asset of the kind (ScriptableOverride), else FromResources(): the game's texts live at the
    // translation resource, and the kind's folder may hold no asset at all.
    static TranslationAsset* DefaultOrFromResources();

    // Builds the identifier maps once.
    void Init() override;
    // Rebuilds the category map and every category's entry map (after a change to the categories).
    void UpdateDictionary();

    // The device's language when supported (a Chinese device finds the Chinese the asset has), else
    // English; chosen once and kept.
    Language GetActiveLang();
    // The position of the active language in `langs`, -1 when it is not there.
    int GetActiveLangIndex();
    // The active language is written right to left (Arabic, Hebrew).
    bool IsRtlLang();
    const std::vector<Language>& Langs() const { return langs; }
    // The cached active language, Unknown when none is; setting it forces the active language.
    Language CachedLang() const { return cached ? cachedLang : Language::Unknown; }
    void SetCachedLang(Language lang);

    // By identifiers (null: not given), in the active language or the language at a position of `langs`.
    std::string GetText(const Tools::GUID* category, const Tools::GUID* entry);
    std::string GetText(const Tools::GUID* category, const Tools::GUID* entry, int lang);
    // By list positions; null when any position is out of range. Does not build the maps.
    const std::string* GetText(int category, int entry);
    const std::string* GetText(int category, int entry, int lang);

private:
    // Category id.id to position in `categories`.
    std::unordered_map<std::string, std::size_t> categoryDictionary;
    std::vector<Language> _rtlLangs{Language::Arabic, Language::Hebrew};
    Language cachedLang = Language::Unknown;
    bool cached = false;
    bool _init = false;
};

} // namespace Brambleton::Tools
