#include "toolkit/saves/DeleteSaveCaller.hpp"

#include "toolkit/saves/DeleteSave.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"

namespace Brambleton::Tools {
namespace {

const auto registration = Engine::Reflect<DeleteSaveCaller>("DeleteSaveCaller").Base<Engine::Component>();

void DeleteThroughTheService() {
    if (DeleteSave* service = DeleteSave::Instance()) {
        service->Delete();
    }
}

} // namespace

void DeleteSaveCaller::Awake() {
    // The service is looked up at each click: the one of the scene may start after this caller.
    if (auto* button = GetComponent<Engine::Button>()) {
        button->onClick.AddListener(&DeleteThroughTheService);
    }
}

} // namespace Brambleton::Tools
