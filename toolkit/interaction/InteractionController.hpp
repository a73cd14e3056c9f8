#pragma once
// The controller of interactions: plays interaction entries by index or id and groups their players. It
// registers with the default interaction registry, so that global selectors reach every live copy.

#include "toolkit/interaction/Controller.hpp"
#include "toolkit/interaction/InteractionContainer.hpp"
#include "toolkit/interaction/InteractionPlayer.hpp"

#include <string>

namespace Brambleton::Tools {

class InteractablePrefab;

class InteractionController : public Controller<InteractionPlayer, InteractionContainer> {
public:
    // The interaction's name; the object's name is taken (and kept) when it is empty.
    mutable std::string _name;

    const std::string& name() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The registry this controller joined, left on destruction without looking the default up again
    // (which, during engine shutdown, would gather the registry anew).
    Engine::Ref<InteractablePrefab> registry_;
};

} // namespace Brambleton::Tools
