/*
 * Resolves a reference by identifiers to its text through the asset it points at.
 */
#include "toolkit/localization/LocalizedData.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

// Looks only at whether the ids are filled in, not whether the asset knows them; ToString does not
// call it first.
bool LocalizedData::IsNullOrEmpty() const {
    return _reference.get() == nullptr || _category.id.empty() || _entry.id.empty();
}

std::string LocalizedData::ToString() const {
    TranslationAsset* reference = _reference.get();
    return reference != nullptr ? reference->GetText(&_category, &_entry) : "No translation file found";
}

void RegisterLocalizedData() {
    Engine::Reflect<LocalizedData>("LocalizedData")
        .Field("_reference", &LocalizedData::_reference)
        .Field("_category", &LocalizedData::_category)
        .Field("_entry", &LocalizedData::_entry);
}

} // namespace Brambleton::Tools
