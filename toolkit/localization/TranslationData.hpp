#pragma once
// A reference to one translated text by list positions (category, entry); the names only help authors.

#include "toolkit/localization/TranslationAsset.hpp"

#include "engine/core/Ref.hpp"

#include <string>

namespace Brambleton::Tools {

class TranslationData {
public:
    Engine::Ref<TranslationAsset> reference;
    int category = -1;
    std::string catName;
    int entry = -1;
    std::string entName;

    // The text in the active language, empty when a position is out of range, or
    // "No translation file found".
    std::string ToString() const;
};

} // namespace Brambleton::Tools
