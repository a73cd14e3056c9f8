#include "toolkit/saves/DeleteSaveCaller.hpp"

#include "toolkit/popup/ParentalCheckManager.hpp"
#include "toolkit/saves/DeleteSave.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"

namespace Brambleton::Tools {
namespace {

// Erasing a child's whole progress is a grown-up's decision: the gate asks first, and only a right answer
// reaches the service.
void DeleteThroughTheService() {
    if (ParentalCheckManager* gate = ParentalCheckManager::Instance()) {
        gate->NewControl([](bool pass) {
            DeleteSave* service = pass ? DeleteSave::Instance() : nullptr;
            if (service != nullptr) {
                service->Delete();
            }
        });
    }
}

} // namespace

void DeleteSaveCaller::Awake() {
    // The service is looked up at each click: the one of the scene may start after this caller.
    if (auto* button = GetComponent<Engine::Button>()) {
        button->onClick.AddListener(&DeleteThroughTheService);
    }
}

void RegisterDeleteSaveCaller() {
    Engine::Reflect<DeleteSaveCaller>("DeleteSaveCaller").Base<Engine::Component>();
}

} // namespace Brambleton::Tools
