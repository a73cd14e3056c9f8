/*
 * Activates the object of the LogoItem singleton on Awake, and does nothing when there is no
 * instance, so the overlay stays optional.
 */
#include "toolkit/outbound/LogoManager.hpp"

#include "toolkit/outbound/LogoItem.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

void LogoManager::Awake() {
    if (LogoItem* item = LogoItem::Instance()) {
        item->gameObject()->SetActive(true);
    }
}

void RegisterLogoManager() {
    Engine::Reflect<LogoManager>("LogoManager").Base<Engine::Component>();
}

} // namespace Brambleton::Tools
