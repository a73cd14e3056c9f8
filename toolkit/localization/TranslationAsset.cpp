/*
 * Answers text lookups in two ways: by identifier, through a map from category id to list
 * position, and directly by list positions. Both end in an index into an entry's texts, which
 * comes from the caller or from GetActiveLang, where the device's language is matched against
 * `langs` and the choice cached. Identifier lookups build the maps on first use through Init.
 * After that, a changed category list needs UpdateDictionary before identifiers follow it, while
 * position lookups see the change at once.
 */
#include "toolkit/localization/TranslationAsset.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/platform/Device.hpp"
#include "engine/resources/Resources.hpp"

#include <algorithm>

namespace Brambleton::Tools {
namespace {

template <typename T>
bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

TranslationAsset* TranslationAsset::FromResources() {
    if (auto* asset = Engine::Resources::Load<TranslationAsset>("Translations/TranslationsAsset")) {
        return asset;
    }
    return Engine::Resources::Load<TranslationAsset>("TranslationsAsset");
}

TranslationAsset* TranslationAsset::DefaultOrFromResources() {
    TranslationAsset* asset = GetDefaultData();
    return asset != nullptr ? asset : FromResources();
}

void TranslationAsset::Init() {
    if (_init) {
        return;
    }
    UpdateDictionary();
    _init = true;
}

void TranslationAsset::UpdateDictionary() {
    categoryDictionary.clear();
    for (std::size_t index = 0; index < categories.size(); ++index) {
        // Init must come before the emplace: it gives a category without an id a fresh one, and
        // that id is the key. Of two categories with one id, emplace keeps the first.
        categories[index].Init();
        categoryDictionary.emplace(categories[index].id.id, index);
    }
}

TranslationAsset::Language TranslationAsset::GetActiveLang() {
    // A cached Unknown does not count as a choice, so SetCachedLang(Language::Unknown) makes the
    // next call choose from the device again.
    if (cached && cachedLang != Language::Unknown) {
        return cachedLang;
    }
    const Language device = Engine::Device::systemLanguage();
    Language chosen = Language::English;
    // An exact match wins over the Chinese substitutions. With langs {English, Chinese}, a
    // ChineseTraditional device fails the first test and gets Chinese; with {English,
    // ChineseSimplified} it matches no branch and stays on English.
    if (Contains(langs, device)) {
        chosen = device;
    } else if (Contains(langs, Language::Chinese) &&
               (device == Language::ChineseSimplified || device == Language::ChineseTraditional)) {
        chosen = Language::Chinese;
    } else if (Contains(langs, Language::ChineseSimplified) && device == Language::Chinese) {
        chosen = Language::ChineseSimplified;
    }
    SetCachedLang(chosen);
    return chosen;
}

// English is the fall-back even when `langs` lacks it. The index is then -1, which identifier
// lookups answer with NO_ENTRY and position lookups with null.
int TranslationAsset::GetActiveLangIndex() {
    const auto found = std::find(langs.begin(), langs.end(), GetActiveLang());
    return found != langs.end() ? static_cast<int>(found - langs.begin()) : -1;
}

bool TranslationAsset::IsRtlLang() {
    return Contains(_rtlLangs, GetActiveLang());
}

void TranslationAsset::SetCachedLang(Language lang) {
    cachedLang = lang;
    cached = true;
}

std::string TranslationAsset::GetText(const Tools::GUID* category, const Tools::GUID* entry) {
    Init();
    return GetText(category, entry, GetActiveLangIndex());
}

std::string TranslationAsset::GetText(const Tools::GUID* category, const Tools::GUID* entry, int lang) {
    Init();
    if (category == nullptr) {
        return NO_CATEGORY;
    }
    const auto found = categoryDictionary.find(category->id);
    // The stored position is checked against the current size because `categories` is public and
    // may have shrunk since the map was built.
    if (entry == nullptr || found == categoryDictionary.end() || found->second >= categories.size()) {
        return NO_ENTRY;
    }
    const TranslationEntry* text = categories[found->second].FindEntry(entry->id);
    // An entry may hold fewer texts than `langs` has languages, so the index is checked against
    // this entry's own list.
    if (text == nullptr || lang < 0 || static_cast<std::size_t>(lang) >= text->texts.size()) {
        return NO_ENTRY;
    }
    return text->texts[static_cast<std::size_t>(lang)];
}

const std::string* TranslationAsset::GetText(int category, int entry) {
    return GetText(category, entry, GetActiveLangIndex());
}

// The result points into the asset's own lists, so changing them can leave it dangling; copy the
// text to keep it longer.
const std::string* TranslationAsset::GetText(int category, int entry, int lang) {
    if (category < 0 || entry < 0 || lang < 0 || static_cast<std::size_t>(category) >= categories.size()) {
        return nullptr;
    }
    const TranslationCategory& group = categories[static_cast<std::size_t>(category)];
    if (static_cast<std::size_t>(entry) >= group.entries.size()) {
        return nullptr;
    }
    const TranslationEntry& text = group.entries[static_cast<std::size_t>(entry)];
    return static_cast<std::size_t>(lang) < text.texts.size() ? &text.texts[static_cast<std::size_t>(lang)]
                                                              : nullptr;
}

void RegisterTranslationAsset() {
    Engine::Reflect<TranslationAsset>("TranslationAsset")
        .Base<ScriptableOverrideBase>()
        .Field("categories", &TranslationAsset::categories)
        .Field("langs", &TranslationAsset::langs);
}

} // namespace Brambleton::Tools
