/*
 * Keeps the current state and, for each state id, the components registered under it. Init fills
 * the table from the default database; registering, unregistering and changing state then work on
 * the lists found there. Registration ends by refreshing the component, so one that arrives late
 * still matches the current state.
 */
#include "toolkit/core/state/GameStates.hpp"

#include "toolkit/core/singleton/TypeName.hpp"

#include <algorithm>
#include <typeindex>
#include <utility>

namespace Brambleton::Tools {

void GameStates::Init() {
    _gameStateData = ScriptableOverride<GameStatesDatabase>::GetDefaultData();
    if (_gameStateData == nullptr) {
        return;
    }
    currentState = _gameStateData->defaultState;
    for (const std::string& id : _gameStateData->GetIds()) {
        // Indexing creates the empty list; Register skips a state that has no list.
        objects[id];
    }
}

void GameStates::ChangeState(const std::string& newState) {
    if (newState == currentState) {
        return;
    }
    // A member listed under both states gets both calls: it is disabled here, then enabled below.
    for (const Engine::Ref<StateAble>& member : LiveMembers(currentState)) {
        // A callback may have destroyed a member further on in the copied list.
        if (member != nullptr) {
            member->OnStateDisable(newState);
        }
    }
    // Switched between the loops, so currentState is still the old state during OnStateDisable and
    // already the new one during OnStateEnable.
    const std::string oldState = std::exchange(currentState, newState);
    for (const Engine::Ref<StateAble>& member : LiveMembers(currentState)) {
        if (member != nullptr) {
            member->OnStateEnable(oldState);
        }
    }
}

std::vector<Engine::Ref<StateAble>> GameStates::LiveMembers(const std::string& state) {
    const auto found = objects.find(state);
    if (found == objects.end()) {
        return {};
    }
    std::erase_if(found->second, [](const Engine::Ref<StateAble>& member) { return member == nullptr; });
    return found->second;
}

void GameStates::Register(StateAble* obj, const std::vector<std::string>* states) {
    if (obj == nullptr || states == nullptr) {
        return;
    }
    const Engine::Ref<StateAble> member(obj);
    for (const std::string& state : *states) {
        const auto found = objects.find(state);
        if (found != objects.end() &&
            std::find(found->second.begin(), found->second.end(), member) == found->second.end()) {
            found->second.push_back(member);
        }
    }
    RefreshState(obj);
}

void GameStates::Unregister(StateAble* obj, const std::vector<std::string>* states) {
    if (obj == nullptr || states == nullptr) {
        return;
    }
    const Engine::Ref<StateAble> member(obj);
    for (const std::string& state : *states) {
        if (const auto found = objects.find(state); found != objects.end()) {
            std::erase(found->second, member);
        }
    }
}

void GameStates::RefreshState(StateAble* obj) {
    if (_gameStateData == nullptr || obj == nullptr) {
        return;
    }
    const std::string type = TypeName(typeid(*obj));
    for (const TypeStates& entry : _gameStateData->typeData) {
        if (entry.type != type) {
            continue;
        }
        // A kind may have several entries: the search goes on until one of them lists the current
        // state.
        if (std::find(entry.ids.begin(), entry.ids.end(), currentState) != entry.ids.end()) {
            obj->OnStateEnable(currentState);
            return;
        }
    }
    obj->OnStateDisable(currentState);
}

} // namespace Brambleton::Tools
