/*
 * Keeps a list of entries together with a map from entry id to position, and merges other lists
 * into it by name. Identifiers serve lookups and names serve merging, so a merge can replace an
 * entry's texts without breaking references to its id. The map stores positions, which go stale
 * when entries are inserted, removed or reordered; both merges therefore end by rebuilding it.
 */
#include "toolkit/localization/TranslationCategory.hpp"

#include "engine/data/Reflect.hpp"

#include <algorithm>

namespace Brambleton::Tools {
namespace {

bool Named(const std::vector<TranslationEntry>& entries, std::string_view name) {
    return std::any_of(entries.begin(), entries.end(),
                       [name](const TranslationEntry& entry) { return entry.Name() == name; });
}

} // namespace

TranslationCategory::TranslationCategory(std::string name, std::vector<TranslationEntry> entries)
    : name(std::move(name)), entries(std::move(entries)) {
    // Reads the member through this->, because the parameter of the same name has already been
    // moved from.
    id.name = this->name;
}

void TranslationCategory::SetName(const std::string& value) {
    id.name = value;
    name = value;
}

void TranslationCategory::Init() {
    // Only missing parts are filled in: an id that is already there must survive, since lookups
    // from elsewhere use it as their key.
    if (id.id.empty()) {
        id.id = Tools::GUID::NewId();
    }
    if (id.name.empty()) {
        id.name = name;
    }
    UpdateDictionary();
}

void TranslationCategory::UpdateDictionary() {
    entryDictionary.clear();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        entries[index].Init();
        // The first of two entries with one id wins (two are an authoring error).
        entryDictionary.emplace(entries[index].id.id, index);
    }
}

const TranslationEntry* TranslationCategory::FindEntry(std::string_view entryId) const {
    // The map is keyed by std::string, so the view is copied into one for the search.
    const auto found = entryDictionary.find(std::string(entryId));
    return found != entryDictionary.end() && found->second < entries.size() ? &entries[found->second]
                                                                            : nullptr;
}

int TranslationCategory::IndexOfEntry(std::string_view entryName) const {
    // Without this test an empty name would match the first unnamed entry.
    if (entryName.empty()) {
        return -1;
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].Name() == entryName) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

int TranslationCategory::ContainsEntry(const std::vector<TranslationEntry>& entriesTest) const {
    // Counts the given entries, not distinct names: two given entries that share a name present
    // here count as 2.
    return static_cast<int>(
        std::count_if(entriesTest.begin(), entriesTest.end(),
                      [this](const TranslationEntry& entry) { return ContainsEntry(entry.Name()); }));
}

void TranslationCategory::MergeKeepExisting(const std::vector<TranslationEntry>& newEntries) {
    for (const TranslationEntry& entry : newEntries) {
        // The test runs against the growing list, so the second of two new entries with one name
        // is skipped too.
        if (!entry.Name().empty() && !ContainsEntry(entry.Name())) {
            entries.push_back(entry);
        }
    }
    UpdateDictionary();
}

// Matches by name, then removes what the new list does not name. Merging {B, C} into {A, B}
// updates B's texts, appends C, marks position 0 and leaves {B, C}. When the new list repeats a
// name, the last one's texts win; an empty new list removes every entry.
void TranslationCategory::MergeKeepNew(const std::vector<TranslationEntry>& newEntries) {
    for (const TranslationEntry& entry : newEntries) {
        if (const int existing = IndexOfEntry(entry.Name()); existing != -1) {
            TranslationEntry& kept = entries[static_cast<std::size_t>(existing)];
            kept.id.name = entry.Name();
            kept.texts = entry.texts;
        } else if (!entry.Name().empty()) {
            entries.push_back(entry);
        }
    }
    toRemove.clear();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Entries appended above are tested as well and pass, since their names come from the new
        // list. An unnamed entry stays only if the new list also has an unnamed one.
        if (!Named(newEntries, entries[index].Name())) {
            toRemove.push_back(index);
        }
    }
    // From the back, so the positions still to remove stay where they were.
    for (auto index = toRemove.rbegin(); index != toRemove.rend(); ++index) {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*index));
    }
    toRemove.clear();
    // Erasing moved the later entries down, so the old positions no longer fit. The rebuild also
    // gives appended entries an id if they came without one.
    UpdateDictionary();
}

void TranslationCategory::AddEntriesLanguage() {
    for (TranslationEntry& entry : entries) {
        entry.AddTextLanguage();
    }
}

// Only the texts change here. The asset's `langs` must lose the same position, or texts[i] and
// langs[i] no longer match.
void TranslationCategory::RemoveEntriesLanguage(std::size_t index) {
    for (TranslationEntry& entry : entries) {
        entry.RemoveTextLanguage(index);
    }
}

void RegisterTranslationCategory() {
    Engine::Reflect<TranslationCategory>("TranslationCategory")
        .Field("id", &TranslationCategory::id)
        .Field("name", &TranslationCategory::name)
        .Field("entries", &TranslationCategory::entries);
}

} // namespace Brambleton::Tools
