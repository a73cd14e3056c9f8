/*
 * Looks up a text by category and entry position and writes it to the texts found on the object.
 * Awake fetches the asset and the texts, and OnEnable applies the translation. Reenable repeats
 * the search before applying, so components added since are included. ShowEntry changes the
 * position by name and then goes through Reenable.
 */
#include "toolkit/localization/Translation.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

void Translation::Awake() {
    if (translations.get() == nullptr) {
        translations = TranslationAsset::FromResources();
    }
    FindTexts();
}

void Translation::OnEnable() {
    Apply();
}

void Translation::Reenable() {
    FindTexts();
    Apply();
}

bool Translation::ShowEntry(std::string_view entryName) {
    TranslationAsset* asset = translations.get();
    // The negative default is turned away before the cast to an unsigned index.
    if (asset == nullptr || category < 0 || static_cast<std::size_t>(category) >= asset->categories.size()) {
        return false;
    }
    const int found = asset->categories[static_cast<std::size_t>(category)].IndexOfEntry(entryName);
    if (found < 0) {
        return false;
    }
    // Position and name change together, so the two fields keep describing the same entry.
    entry = found;
    entName = entryName;
    Reenable();
    return true;
}

void Translation::FindTexts() {
    // Cleared first because Reenable calls this again; otherwise the same texts would be listed
    // and written twice.
    texts.clear();
    textsMeshPro.clear();
    std::vector<Engine::Text*> found;
    gameObject()->GetComponents(found);
    for (Engine::Text* text : found) {
        if (auto* rich = dynamic_cast<Engine::RichText*>(text)) {
            textsMeshPro.emplace_back(rich);
        } else {
            texts.emplace_back(text);
        }
    }
}

void Translation::Apply() {
    TranslationAsset* asset = translations.get();
    if (asset == nullptr || category < 0 || entry < 0) {
        return;
    }
    const std::string* found = asset->GetText(category, entry, asset->GetActiveLangIndex());
    // A lookup that finds nothing blanks the texts, whereas a position still at -1 has returned
    // above and left them as they were.
    const std::string text = found != nullptr ? *found : std::string();
    for (const Engine::Ref<Engine::Text>& plain : texts) {
        if (plain.get() != nullptr) {
            plain->SetText(text);
        }
    }
    const bool rightToLeft = asset->IsRtlLang();
    for (const Engine::Ref<Engine::RichText>& rich : textsMeshPro) {
        if (rich.get() != nullptr) {
            rich->SetText(text);
            rich->isRightToLeftText = rightToLeft;
        }
    }
}

void RegisterTranslation() {
    Engine::Reflect<Translation>("Translation")
        .Base<Engine::Component>()
        .Field("translations", &Translation::translations)
        .Field("category", &Translation::category)
        .Field("catName", &Translation::catName)
        .Field("entry", &Translation::entry)
        .Field("entName", &Translation::entName)
        .Method("Reenable", &Translation::Reenable);
}

} // namespace Brambleton::Tools
