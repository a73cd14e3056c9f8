/*
 * Decides once, at Start, whether its object stays: without a DeleteSave that permits deletion it
 * is destroyed, otherwise its button is wired to open the InfoMenu.
 */
#include "toolkit/outbound/InfoCaller.hpp"

#include "toolkit/outbound/InfoMenu.hpp"
#include "toolkit/saves/DeleteSave.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/ui/Button.hpp"

namespace Brambleton::Tools {

void InfoCaller::Start() {
    const DeleteSave* saves = DeleteSave::TryGetInstance();
    if (saves == nullptr || !saves->CanDeleteSave()) {
        Engine::Destroy(gameObject());
        return;
    }
    if (auto* button = GetComponent<Engine::Button>()) {
        // The menu is looked up at each click and nothing is captured, so the listener does not
        // depend on this component or on a menu existing yet.
        button->onClick.AddListener([] {
            if (InfoMenu* menu = InfoMenu::Instance()) {
                menu->Display();
            }
        });
    }
}

void RegisterInfoCaller() {
    Engine::Reflect<InfoCaller>("InfoCaller").Base<Engine::Component>();
}

} // namespace Brambleton::Tools
