/*
 * Turns the dispatcher's press and release calls into runs of two selector lists. The constructor
 * prepares the listener that equals the dispatcher's subscription, OnPress remembers the pointer,
 * and OnRelease removes that listener before deciding whether to fire.
 */
#include "toolkit/input/OnTouch.hpp"

#include "toolkit/input/TouchEventManager.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

OnTouch::OnTouch() : _cachedReleaseAction(TouchEventManager::ReleaseListenerOf(*this)) {}

void OnTouch::OnPress(PointerData pe) {
    // Stored before the selectors run, so one that reads IdInterraction() gets this press's
    // pointer.
    idInterraction_ = pe.idPointer;
    for (Selector& selector : onPress) {
        selector.Fire();
    }
}

void OnTouch::OnRelease(PointerData pe) {
    // No dispatcher while the engine shuts down: the dispatcher's own teardown is releasing everything.
    if (TouchEventManager* manager = TouchEventManager::Instance()) {
        // Comes before the test below, whose early return would otherwise leave the subscription
        // in place.
        manager->OnRelease.RemoveListener(_cachedReleaseAction);
    }
    if (pe.type == PointerData::TypeEvent::Cancel || pe.idPointer != idInterraction_) {
        return;
    }
    for (Selector& selector : onRelease) {
        selector.Fire();
    }
}

void RegisterOnTouch() {
    Engine::Reflect<OnTouch>("OnTouch")
        .Base<StateAble>()
        .Property("Enabled", &OnTouch::Enabled, &OnTouch::SetTouchEnabled)
        .Field("onPress", &OnTouch::onPress)
        .Field("onRelease", &OnTouch::onRelease)
        .Method("SetTouchEnabled", &OnTouch::SetTouchEnabled);
}

} // namespace Brambleton::Tools
