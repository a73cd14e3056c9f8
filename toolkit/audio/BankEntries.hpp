#pragma once
// Lookups in a bank's list of named entries, shared by the clip and source selectors.

#include "engine/core/Ref.hpp"

#include <string>
#include <vector>

namespace Brambleton::Tools::BankEntries {

// The position of the first entry named `name`, else `fallback`.
template <typename T>
int IndexOf(const std::vector<Engine::Ref<T>>& entries, const std::string& name, int fallback) {
    for (std::size_t position = 0; position < entries.size(); ++position) {
        const T* entry = entries[position].get();
        if (entry != nullptr && entry->name() == name) {
            return static_cast<int>(position);
        }
    }
    return fallback;
}

// The entry at `index`, or none outside the list.
template <typename T>
T* At(const std::vector<Engine::Ref<T>>& entries, int index) {
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return nullptr;
    }
    return entries[static_cast<std::size_t>(index)].get();
}

} // namespace Brambleton::Tools::BankEntries
