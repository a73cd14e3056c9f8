/*
 * Forwards each call to the shared InputManager, where overload resolution picks the publisher or
 * receiver side, so a class with both roles must pass the intended interface type.
 */
#include "toolkit/camera/InputExtensions.hpp"

#include "toolkit/camera/InputManager.hpp"

namespace Brambleton::Tools {

void InputExtensions::Initialize(InputGiver& me) {
    InputManager::Instance()->Register(me);
}

void InputExtensions::Remove(InputGiver& me) {
    InputManager::Instance()->Unregister(me);
}

void InputExtensions::Initialize(InputReceiver& me) {
    InputManager::Instance()->Register(me);
}

void InputExtensions::Remove(InputReceiver& me) {
    InputManager::Instance()->Unregister(me);
}

} // namespace Brambleton::Tools
