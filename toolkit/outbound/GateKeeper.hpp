#pragma once
// Every action that reaches outside the game goes through here: with the gate on, the parental gate asks
// first, saying what the answer opens (`purpose`), and the action runs only on a right answer, and only
// while its owner still lives.

#include "toolkit/localization/LocalizedData.hpp"

#include "engine/scene/Component.hpp"

#include <functional>

namespace Brambleton::Tools {

class GateKeeper {
public:
    static void Run(bool useParentalControl, Engine::Component& owner, std::function<void()> action,
                    const LocalizedData& purpose = {});
};

} // namespace Brambleton::Tools
