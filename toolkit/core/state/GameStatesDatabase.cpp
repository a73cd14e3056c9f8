/*
 * Searches the authored game state tables from front to back, and registers the asset's four
 * fields with the engine's reflection.
 */
#include "toolkit/core/state/GameStatesDatabase.hpp"

#include "toolkit/core/singleton/TypeName.hpp"

#include "engine/data/Reflect.hpp"

#include <algorithm>

namespace Brambleton::Tools {

int GameStatesDatabase::EnumCorresp(std::string_view id) const {
    // With enumCorresp holding "a", "b", "b", the id "b" gives 1, its first position, and "c"
    // gives -1.
    const auto found = std::find(enumCorresp.begin(), enumCorresp.end(), id);
    return found != enumCorresp.end() ? static_cast<int>(found - enumCorresp.begin()) : -1;
}

const std::vector<std::string>* GameStatesDatabase::GetStatesOf(std::type_index type) const {
    const std::string name = TypeName(type);
    const auto found = std::find_if(typeData.begin(), typeData.end(),
                                    [&name](const TypeStates& entry) { return entry.type == name; });
    // The result points into typeData, so growing or replacing that vector invalidates it.
    return found != typeData.end() ? &found->ids : nullptr;
}

void RegisterGameStatesDatabase() {
    Engine::Reflect<GameStatesDatabase>("GameStatesDatabase")
        .Base<ScriptableOverrideBase>()
        .Field("states", &GameStatesDatabase::states)
        .Field("enumCorresp", &GameStatesDatabase::enumCorresp)
        .Field("typeData", &GameStatesDatabase::typeData)
        .Field("defaultState", &GameStatesDatabase::defaultState);
}

} // namespace Brambleton::Tools
