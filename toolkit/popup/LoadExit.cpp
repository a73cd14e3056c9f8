/*
 * Activates the PopUpExit singleton's object when there is one, and destroys its own object either
 * way, so it acts once per load.
 */
#include "toolkit/popup/LoadExit.hpp"

#include "toolkit/popup/PopUpExit.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace Brambleton::Tools {

void LoadExit::Awake() {
    if (PopUpExit* popUp = PopUpExit::Instance()) {
        popUp->gameObject()->SetActive(true);
    }
    Engine::Destroy(gameObject());
}

void RegisterLoadExit() {
    Engine::Reflect<LoadExit>("LoadExit").Base<Engine::Component>();
}

} // namespace Brambleton::Tools
