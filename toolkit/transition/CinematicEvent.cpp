/*
 * Fires the component's selectors on one occasion chosen by typeLaunch. OnEnable and Start each
 * test that value, so a given setting launches from one of them or, for Transition, from a
 * listener that Start adds to the transition screen. OnDestroy takes the listener away again,
 * because it captures this component.
 */
#include "toolkit/transition/CinematicEvent.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {

using LaunchType = CinematicEvent::LaunchType;

} // namespace

void CinematicEvent::LaunchCinematic() {
    for (Selector& selector : onAwake) {
        selector.Fire();
    }
}

void CinematicEvent::OnEnable() {
    if (typeLaunch == LaunchType::Enable) {
        LaunchCinematic();
    }
}

void CinematicEvent::Start() {
    if (typeLaunch == LaunchType::Awake) {
        LaunchCinematic();
    } else if (typeLaunch == LaunchType::Transition) {
        // The listener stays after it fires, so the intro runs again at each later transition that
        // reaches stateTransition.
        subscription_.Listen([this](Engine::Object*, const TransitionEvent& e) {
            if (e.state == stateTransition) {
                LaunchCinematic();
            }
        });
    }
}

void CinematicEvent::OnDestroy() {
    subscription_.Reset();
}

void RegisterCinematicEvent() {
    Engine::Reflect<CinematicEvent>("CinematicEvent")
        .Base<Engine::Component>()
        .Field("typeLaunch", &CinematicEvent::typeLaunch)
        .Field("stateTransition", &CinematicEvent::stateTransition)
        .Field("onAwake", &CinematicEvent::onAwake)
        .Method("LaunchCinematic", &CinematicEvent::LaunchCinematic);
    Engine::RegisterEnum<LaunchType>({{"Awake", LaunchType::Awake},
                                      {"Transition", LaunchType::Transition},
                                      {"Enable", LaunchType::Enable}});
}

} // namespace Brambleton::Tools
