/*
 * Asks the DeleteSave service at each enable and sets the object's active state from the answer;
 * having no service counts as being unable to delete.
 */
#include "toolkit/saves/Enable_GameObject_Saves.hpp"

#include "toolkit/saves/DeleteSave.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

void Enable_GameObject_Saves::OnEnable() {
    const DeleteSave* service = DeleteSave::Instance();
    const bool canDelete = service != nullptr && service->CanDeleteSave();
    // Acts as an exclusive or: canDelete false and reverse true gives true, so the object stays
    // shown.
    gameObject()->SetActive(canDelete != reverse);
}

void RegisterEnable_GameObject_Saves() {
    Engine::Reflect<Enable_GameObject_Saves>("Enable_GameObject_Saves")
        .Base<Engine::Component>()
        .Field("reverse", &Enable_GameObject_Saves::reverse);
}

} // namespace Brambleton::Tools
