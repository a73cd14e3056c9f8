/*
 * Maps three steps of the transition screen to selector lists. Awake subscribes and uses the
 * screen that Listen returns to decide at once about the fallback list; later steps arrive in
 * OnTransitionEvent until OnDestroy ends the subscription.
 */
#include "toolkit/transition/OnTransition.hpp"

#include "toolkit/transition/Transition.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {

void FireAll(std::vector<Selector>& selectors) {
    for (Selector& selector : selectors) {
        selector.Fire();
    }
}

} // namespace

void OnTransition::Awake() {
    const Transition* transition =
        subscription_.Listen([this](Engine::Object*, const TransitionEvent& e) { OnTransitionEvent(e); });
    // A scene loaded by the screen wakes while IsLoading is still true, so it skips the fallback
    // and gets Opening later. Closing and Closed are past by then, so its onClosing and onLoading
    // wait for the next transition.
    if (transition != nullptr && !transition->IsLoading()) {
        FireAll(noTransitionFallback);
    }
}

void OnTransition::OnDestroy() {
    subscription_.Reset();
}

void OnTransition::OnTransitionEvent(const TransitionEvent& e) {
    switch (e.state) {
    case TransitionState::Closed:
        FireAll(onLoading);
        break;
    case TransitionState::Opening:
        FireAll(onOpening);
        break;
    case TransitionState::Closing:
        FireAll(onClosing);
        break;
    default:
        break;
    }
}

void RegisterOnTransition() {
    Engine::Reflect<OnTransition>("OnTransition")
        .Base<Engine::Component>()
        .Field("onClosing", &OnTransition::onClosing)
        .Field("onLoading", &OnTransition::onLoading)
        .Field("onOpening", &OnTransition::onOpening)
        .Field("noTransitionFallback", &OnTransition::noTransitionFallback);
}

} // namespace Brambleton::Tools
