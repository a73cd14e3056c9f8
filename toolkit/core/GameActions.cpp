/*
 * Compares object names for the component searches, either whole or as a substring.
 */
#include "toolkit/core/GameActions.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace Brambleton::Tools {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

bool GameActions::NameMatches(std::string_view name, std::string_view wanted, bool caseSensitive,
                              bool partial) {
    if (!caseSensitive) {
        // Folds both names and calls itself once with caseSensitive true; the lowered temporaries
        // live until that call returns, so the views into them stay valid.
        return NameMatches(Lower(name), Lower(wanted), true, partial);
    }
    return partial ? name.find(wanted) != std::string_view::npos : name == wanted;
}

} // namespace Brambleton::Tools
