/*
 * Builds the text by walking the registered names and asking the callback about each position,
 * which leaves the bit width and any wrapping to the caller.
 */
#include "toolkit/core/property/EnumBitNames.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/EnumNames.hpp"

namespace Brambleton::Tools::Property {

std::string EnumBitNames(std::type_index enumeration, const std::function<bool(int position)>& isSet) {
    const Engine::EnumNames::Members* members = Engine::EnumNames::Find(enumeration);
    if (members == nullptr) {
        Engine::Log::Error(std::string("The enumeration ") + enumeration.name() + " has no registered names");
        return "( ... )";
    }
    std::string text;
    for (std::size_t position = 0; position < members->size(); ++position) {
        if (isSet(static_cast<int>(position))) {
            // The separator precedes every name but the first: positions 0 and 2 of A, B, C give
            // "A, C".
            text += (text.empty() ? "" : ", ") + (*members)[position].first;
        }
    }
    return text.empty() ? "( ... )" : text;
}

} // namespace Brambleton::Tools::Property
