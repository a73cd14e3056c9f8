#pragma once
// A named group of translation entries (the menu's texts, a pop-up's texts), found by identifier or name,
// with the merges that authoring tools use to bring a category up to date.

#include "toolkit/localization/TranslationEntry.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class TranslationCategory {
public:
    // An empty name and a fresh id.
    TranslationCategory() = default;
    // A fresh id carrying the name, and these entries.
    explicit TranslationCategory(std::string name, std::vector<TranslationEntry> entries = {});

    Tools::GUID id;
    std::string name;
    std::vector<TranslationEntry> entries;

    const std::string& Name() const { return id.name.empty() ? name : id.name; }
    // Sets both the id's name and the stored name.
    void SetName(const std::string& value);
    const Tools::GUID& ID() const { return id; }
    std::vector<TranslationEntry>& Entries() { return entries; }
    std::size_t NbEntries() const { return entries.size(); }

    // Identifier defaults (as TranslationEntry::Init), then the entry map.
    void Init();
    // Rebuilds the map from entry id to entry; every change to `entries` needs one before lookups.
    void UpdateDictionary();
    // The entry with this id.id, or null (the map must be up to date).
    const TranslationEntry* FindEntry(std::string_view entryId) const;

    // The first position whose entry's Name is exactly `name`; -1 for none or an empty name.
    int IndexOfEntry(std::string_view entryName) const;
    bool ContainsEntry(std::string_view entryName) const { return IndexOfEntry(entryName) != -1; }
    // How many of the given entries have a Name present here.
    int ContainsEntry(const std::vector<TranslationEntry>& entriesTest) const;

    // Appends each new entry whose Name is not empty and not present yet; existing ones stay as they are.
    void MergeKeepExisting(const std::vector<TranslationEntry>& newEntries);
    // Makes the category hold exactly the names of the new entries: an existing entry of a name takes the
    // new name and texts and keeps its id; the other new entries are appended; entries of names not among
    // the new ones are removed.
    void MergeKeepNew(const std::vector<TranslationEntry>& newEntries);
    // A new language on every entry (an empty text at the end) / drop the language at a position.
    void AddEntriesLanguage();
    void RemoveEntriesLanguage(std::size_t index);

private:
    // Entry id.id to position in `entries`.
    std::unordered_map<std::string, std::size_t> entryDictionary;
    // Scratch space of MergeKeepNew: the positions to remove.
    std::vector<std::size_t> toRemove;
};

} // namespace Brambleton::Tools
