/*
 * Holds one entry's identifier, name and texts, fills in a missing identifier or name on Init, and
 * adds or drops one text at a time as languages change.
 */
#include "toolkit/localization/TranslationEntry.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

TranslationEntry::TranslationEntry(std::string name, std::vector<std::string> t)
    : name(std::move(name)), texts(std::move(t)) {
    id.name = this->name;
}

void TranslationEntry::Init() {
    if (id.id.empty()) {
        id.id = Tools::GUID::NewId();
    }
    if (id.name.empty()) {
        id.name = name;
    }
}

void TranslationEntry::Copy(const TranslationEntry& entry) {
    // The id is copied too, so both entries then share one lookup key.
    id = entry.id;
    name = entry.name;
    texts = entry.texts;
}

void TranslationEntry::AddTextLanguage() {
    texts.emplace_back();
}

void TranslationEntry::RemoveTextLanguage(std::size_t index) {
    // A position past the end is ignored. Removing 1 from {"a", "b", "c"} leaves {"a", "c"}.
    if (index < texts.size()) {
        texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void RegisterTranslationEntry() {
    Engine::Reflect<TranslationEntry>("TranslationEntry")
        .Field("id", &TranslationEntry::id)
        .Field("name", &TranslationEntry::name)
        .Field("texts", &TranslationEntry::texts);
}

} // namespace Brambleton::Tools
