#pragma once
// Authored game states: the table of states, the one at start, and per kind of component the states in
// which it is active.

#include "toolkit/core/guid/GUIDs.hpp"
#include "toolkit/core/override/ScriptableOverride.hpp"
#include "toolkit/core/state/TypeStates.hpp"

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Brambleton::Tools {

class GameStatesDatabase : public ScriptableOverride<GameStatesDatabase> {
public:
    // The states: id and name of each.
    GUIDs states;
    // State ids in the order of an enumeration's values.
    std::vector<std::string> enumCorresp;
    std::vector<TypeStates> typeData;
    // The id of the state at start.
    std::string defaultState;

    // The position of id in enumCorresp; -1 when absent.
    int EnumCorresp(std::string_view id) const;
    // The state ids of the first entry for the type (by registered name); null when the type has none.
    const std::vector<std::string>* GetStatesOf(std::type_index type) const;
    const std::vector<std::string>& GetIds() { return states.GetIds(); }
    const std::vector<std::string>& GetNames() { return states.GetNames(); }
};

} // namespace Brambleton::Tools
