#pragma once
// Shorthands that register and unregister publishers and receivers with InputManager::Instance().

#include "toolkit/camera/InputGiver.hpp"
#include "toolkit/camera/InputReceiver.hpp"

namespace Brambleton::Tools {

class InputExtensions {
public:
    static void Initialize(InputGiver& me);
    static void Remove(InputGiver& me);
    static void Initialize(InputReceiver& me);
    static void Remove(InputReceiver& me);
};

} // namespace Brambleton::Tools
