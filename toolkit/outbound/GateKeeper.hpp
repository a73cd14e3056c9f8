#pragma once
// Every action that reaches outside the game goes through here: with the gate on, the parental gate asks
// first and the action runs only on a right answer, and only while its owner still lives.

#include "engine/scene/Component.hpp"

#include <functional>

namespace Brambleton::Tools {

class GateKeeper {
public:
    static void Run(bool useParentalControl, Engine::Component& owner, std::function<void()> action);
};

} // namespace Brambleton::Tools
