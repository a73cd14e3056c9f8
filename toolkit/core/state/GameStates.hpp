#pragma once
// The current game state, and the components registered under each state: changing the state disables
// the members of the old one and enables those of the new one.

#include "toolkit/core/singleton/Singleton.hpp"
#include "toolkit/core/state/GameStatesDatabase.hpp"
#include "toolkit/core/state/StateAble.hpp"

#include "engine/core/Ref.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class GameStates : public Singleton<GameStates> {
public:
    std::string currentState;
    // State id -> the components registered under it, in registration order.
    std::unordered_map<std::string, std::vector<Engine::Ref<StateAble>>> objects;

    // The database in use: the default GameStatesDatabase found at initialisation, or null.
    GameStatesDatabase* gameStateData() const { return _gameStateData.get(); }

    // Takes the default database, its default state, and an empty list for each of its states.
    void Init() override;
    // Disables the members of the current state, then enables those of newState (an id of the database).
    // Destroyed members are dropped first, untold. Nothing happens when newState is the current state.
    void ChangeState(const std::string& newState);
    // Adds obj under each known state it is not yet under, then brings it up to date with the current
    // state. Nothing happens when obj or states is missing.
    void Register(StateAble* obj, const std::vector<std::string>* states);
    void Unregister(StateAble* obj, const std::vector<std::string>* states);
    // Enables obj when the database lists its kind for the current state, else disables it.
    void RefreshState(StateAble* obj);

private:
    // The live members of the state, destroyed ones dropped; a copy, since members may (un)register.
    std::vector<Engine::Ref<StateAble>> LiveMembers(const std::string& state);

    Engine::Ref<GameStatesDatabase> _gameStateData;
};

} // namespace Brambleton::Tools
