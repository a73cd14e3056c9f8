/*
 * Runs an action at once when no check is wanted, and otherwise passes it to the parental gate
 * inside a callback that decides whether it runs.
 */
#include "toolkit/outbound/GateKeeper.hpp"

#include "toolkit/popup/ParentalCheckManager.hpp"

#include "engine/core/Ref.hpp"

namespace Brambleton::Tools {

void GateKeeper::Run(bool useParentalControl, Engine::Component& owner, std::function<void()> action,
                     const LocalizedData& purpose) {
    if (!useParentalControl) {
        action();
        return;
    }
    ParentalCheckManager* gate = ParentalCheckManager::Instance();
    if (gate == nullptr) {
        return; // the engine is shutting down: nothing opens unasked
    }
    // The answer may come after Run has returned, so the callback owns the action and holds the
    // owner as a Ref, tested only when the answer arrives.
    gate->NewControl(
        [self = Engine::Ref<Engine::Component>(&owner), action = std::move(action)](bool pass) {
            if (pass && self != nullptr) {
                action();
            }
        },
        purpose);
}

} // namespace Brambleton::Tools
