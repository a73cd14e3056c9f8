#pragma once
// One text of a translation table in every supported language: texts[i] is in the asset's langs[i].

#include "toolkit/core/guid/GUID.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace Brambleton::Tools {

class TranslationEntry {
public:
    TranslationEntry() = default;
    // A fresh id carrying the name.
    TranslationEntry(std::string name, std::vector<std::string> t);

    // Stable identifier: id.id is the lookup key within its category.
    Tools::GUID id;
    // The name as stored before entries had identifiers; used when id.name is empty.
    std::string name;
    std::vector<std::string> texts;

    const std::string& Name() const { return id.name.empty() ? name : id.name; }
    const Tools::GUID& ID() const { return id; }
    std::vector<std::string>& Text() { return texts; }
    std::size_t NbLang() const { return texts.size(); }

    // A fresh id when it has none; the stored name as the id's name when that is empty.
    void Init();
    void Copy(const TranslationEntry& entry);
    // A new language: one empty text at the end.
    void AddTextLanguage();
    // Drops the text at the position (when there is one); later ones move down.
    void RemoveTextLanguage(std::size_t index);
};

} // namespace Brambleton::Tools
