/*
 * Enters a component in the GameStates registry at Start and takes it out at OnDestroy, both times
 * under the states the database lists for its kind. The two state hooks only toggle the enabled
 * flag.
 */
#include "toolkit/core/state/StateAble.hpp"

#include "toolkit/core/singleton/ManagedEnvironment.hpp"
#include "toolkit/core/state/GameStates.hpp"

#include "engine/data/Reflect.hpp"

#include <typeindex>

namespace Brambleton::Tools {
namespace {

// Has static storage so that its address can be returned when there is no registry or database;
// null stays reserved for a kind the database does not list.
const std::vector<std::string> kNoStates;

} // namespace

void StateAble::OnStateDisable(const std::string& /*newState*/) {
    SetEnabled(false);
}

void StateAble::OnStateEnable(const std::string& /*oldState*/) {
    SetEnabled(true);
}

const std::vector<std::string>* StateAble::GetStates() const {
    const GameStates* registry = GameStates::Instance();
    return registry != nullptr ? StatesIn(*registry) : &kNoStates;
}

const std::vector<std::string>* StateAble::StatesIn(const GameStates& registry) const {
    const GameStatesDatabase* database = registry.gameStateData();
    // StateAble is polymorphic, so typeid(*this) names the most derived class and a derived
    // component is looked up under its own kind.
    return database != nullptr ? database->GetStatesOf(typeid(*this)) : &kNoStates;
}

void StateAble::Start() {
    if (GameStates* registry = GameStates::Instance()) {
        registry->Register(this, StatesIn(*registry));
    }
}

void StateAble::OnDestroy() {
    // Only an existing registry can hold this component: making one now (at shutdown, say) would be waste.
    auto* registry = dynamic_cast<GameStates*>(ManagedEnvironment::Instance().Get(typeid(GameStates)));
    if (registry != nullptr) {
        registry->Unregister(this, StatesIn(*registry));
    }
}

void RegisterStateAble() {
    Engine::Reflect<StateAble>("StateAble").Base<Engine::Component>();
}

} // namespace Brambleton::Tools
