#pragma once
// Base of components that the game states switch on and off: before its first frame it registers with
// GameStates under the states its kind is listed for, and unregisters when destroyed.

#include "engine/scene/Component.hpp"

#include <string>
#include <vector>

namespace Brambleton::Tools {

class GameStates;

class StateAble : public Engine::Component {
public:
    // Leaving a state this kind is active in: disables this component.
    virtual void OnStateDisable(const std::string& newState);
    // Entering a state this kind is active in: enables this component.
    virtual void OnStateEnable(const std::string& oldState);

    // The states listed for this component's kind; null when the database does not list the kind, empty
    // when there is no database.
    const std::vector<std::string>* GetStates() const;

protected:
    // Derived components that override these call them first.
    void Start() override;
    void OnDestroy() override;

private:
    const std::vector<std::string>* StatesIn(const GameStates& registry) const;
};

} // namespace Brambleton::Tools
