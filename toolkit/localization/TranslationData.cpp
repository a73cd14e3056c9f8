/*
 * Resolves a stored pair of list positions through the referenced asset, asking for the active
 * language on each call, so a language change shows at the next ToString.
 */
#include "toolkit/localization/TranslationData.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

std::string TranslationData::ToString() const {
    TranslationAsset* asset = reference.get();
    if (asset == nullptr) {
        return "No translation file found";
    }
    const std::string* text = asset->GetText(category, entry, asset->GetActiveLangIndex());
    // Null also covers positions still at their default of -1 and an active language that `langs`
    // does not hold.
    return text != nullptr ? *text : std::string();
}

void RegisterTranslationData() {
    Engine::Reflect<TranslationData>("TranslationData")
        .Field("reference", &TranslationData::reference)
        .Field("category", &TranslationData::category)
        .Field("catName", &TranslationData::catName)
        .Field("entry", &TranslationData::entry)
        .Field("entName", &TranslationData::entName);
}

} // namespace Brambleton::Tools
