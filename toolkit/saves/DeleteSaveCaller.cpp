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
void DeleteThroughTheService(const LocalizedData& purpose) {
    if (ParentalCheckManager* gate = ParentalCheckManager::Instance()) {
        gate->NewControl(
            [](bool pass) {
                DeleteSave* service = pass ? DeleteSave::Instance() : nullptr;
                if (service != nullptr) {
                    service->Delete();
                }
            },
            purpose);
    }
}

} // namespace

void DeleteSaveCaller::Awake() {
    // The service is looked up at each click: the one of the scene may start after this caller.
    if (auto* button = GetComponent<Engine::Button>()) {
        button->onClick.AddListener([self = Engine::Ref<DeleteSaveCaller>(this)] {
            if (DeleteSaveCaller* caller = self.get()) {
                DeleteThroughTheService(caller->gatePurpose);
            }
        });
    }
}

void RegisterDeleteSaveCaller() {
    Engine::Reflect<DeleteSaveCaller>("DeleteSaveCaller")
        .Base<Engine::Component>()
        .Field("gatePurpose", &DeleteSaveCaller::gatePurpose);
}

} // namespace Brambleton::Tools
