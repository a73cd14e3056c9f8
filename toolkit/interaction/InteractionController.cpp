/*
 * Ties a controller's lifetime to the interaction registry: it joins on Awake under its name and
 * leaves on destruction.
 */
#include "toolkit/interaction/InteractionController.hpp"

#include "toolkit/interaction/InteractablePrefab.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {
namespace {
using Self = InteractionController;
} // namespace

// Once filled, the name no longer follows the object's, so Unregister looks under the same key
// that Register used.
const std::string& InteractionController::name() const {
    if (_name.empty() && gameObject() != nullptr) {
        _name = gameObject()->name();
    }
    return _name;
}

void InteractionController::Awake() {
    registry_ = InteractablePrefab::GetDefaultData();
    if (InteractablePrefab* registry = registry_.get()) {
        registry->Register(this);
    }
}

void InteractionController::OnDestroy() {
    if (InteractablePrefab* registry = registry_.get()) {
        registry->Unregister(this);
    }
    // The base releases the live players, so this runs after the controller has left the registry
    // and global selectors can no longer find it there.
    Controller::OnDestroy();
}

void RegisterInteractionController() {
    Engine::Reflect<Self>("InteractionController")
        .Base<Controller<>>()
        .Field<int>("positionPlay", &Self::positionPlay)
        .Field<std::vector<InteractionContainer>>("resources", &Self::resources)
        .Field("_name", &Self::_name);
}

} // namespace Brambleton::Tools
