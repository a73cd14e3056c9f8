#pragma once
// A reference to one translated text by identifiers: the asset, the category and the entry. Embedded in
// the settings of components that show or send a text.

#include "toolkit/localization/TranslationAsset.hpp"

#include "engine/core/Ref.hpp"

#include <string>

namespace Brambleton::Tools {

class LocalizedData {
public:
    Engine::Ref<TranslationAsset> _reference;
    Tools::GUID _category;
    Tools::GUID _entry;

    TranslationAsset* Reference() const { return _reference.get(); }
    const Tools::GUID& Category() const { return _category; }
    const Tools::GUID& Entry() const { return _entry; }

    // No asset, or a category or entry without an id.
    bool IsNullOrEmpty() const;
    // The text in the active language (with the asset's fall-backs), or "No translation file found".
    std::string ToString() const;
};

} // namespace Brambleton::Tools
