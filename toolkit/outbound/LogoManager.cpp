/*
 * Switches the LogoItem singleton's object on during Awake, so an overlay that was left inactive
 * becomes active; a null instance is passed over.
 */
#include "toolkit/outbound/LogoManager.hpp"

#include "toolkit/outbound/LogoItem.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration = Engine::Reflect<LogoManager>("LogoManager").Base<Engine::Component>();
}

void LogoManager::Awake() {
    if (LogoItem* item = LogoItem::Instance()) {
        item->gameObject()->SetActive(true);
    }
}

} // namespace Brambleton::Tools
