/*
 * Pairs publishers with receivers by name, whichever side registers first. A receiver whose name
 * has no entry waits in a pending list, and a publisher's arrival moves the matching ones out of
 * it and registers them again through the normal path. Destroyed objects are dropped when a lookup
 * or a pass over the list meets them.
 */
#include "toolkit/camera/InputManager.hpp"

#include <algorithm>

namespace Brambleton::Tools {

void InputManager::Register(InputGiver& giver) {
    const std::string key = giver.GiverType().Name();
    if (const auto found = givers.find(key); found != givers.end() && LiveOrErase(found) != nullptr) {
        return;
    }
    // emplace never overwrites, so this relies on LiveOrErase having removed a destroyed
    // publisher's entry.
    givers.emplace(key, InterfaceRef<InputGiver>(giver));
    // Listeners run with the publisher already in the map but before the waiting receivers are
    // attached.
    onNewRegister.Invoke(key);
    RegisterPending(key);
}

void InputManager::Unregister(InputGiver& giver) {
    givers.erase(giver.GiverType().Name());
}

void InputManager::Register(InputReceiver& receiver) {
    const std::string key = receiver.Target().Name();
    const auto found = givers.find(key);
    if (found == givers.end()) {
        AddPending(receiver, key);
    } else if (InputGiver* giver = LiveOrErase(found)) {
        giver->Register(receiver);
    }
}

void InputManager::Unregister(InputReceiver& receiver) {
    // Matches by object, not by key, so the wait ends even if the receiver's target name has
    // changed since.
    std::erase_if(pending_, [&receiver](const Pending& entry) { return entry.receiver.Is(receiver); });
    if (const auto found = givers.find(receiver.Target().Name()); found != givers.end()) {
        if (InputGiver* giver = LiveOrErase(found)) {
            giver->Unregister(receiver);
        }
    }
}

bool InputManager::IsPending(const InputReceiver& receiver) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&receiver](const Pending& entry) { return entry.receiver.Is(receiver); });
}

InputGiver* InputManager::LiveOrErase(Entry entry) {
    InputGiver* giver = entry->second.get();
    if (giver == nullptr) {
        // Invalidates the iterator, so callers must use only the returned pointer afterwards.
        givers.erase(entry);
    }
    return giver;
}

// One entry per receiver: a receiver that asks every frame must not pile up registrations that would all
// run when its publisher arrives.
void InputManager::AddPending(InputReceiver& receiver, const std::string& key) {
    std::erase_if(pending_, [](const Pending& entry) { return entry.receiver.get() == nullptr; });
    const auto found = std::find_if(pending_.begin(), pending_.end(), [&receiver](const Pending& entry) {
        return entry.receiver.Is(receiver);
    });
    if (found != pending_.end()) {
        // A receiver that now names another publisher waits for the latest name only.
        found->key = key;
    } else {
        pending_.push_back({InterfaceRef<InputReceiver>(receiver), key});
    }
}

void InputManager::RegisterPending(const std::string& key) {
    // Matches leave pending_ before any is registered, so calls that change the list cannot
    // disturb this loop.
    std::vector<InterfaceRef<InputReceiver>> waiting;
    std::erase_if(pending_, [&key, &waiting](const Pending& entry) {
        if (entry.receiver.get() == nullptr) {
            return true;
        }
        if (entry.key != key) {
            return false;
        }
        waiting.push_back(entry.receiver);
        return true;
    });
    // Registering runs the publisher's code, which may register or unregister further receivers.
    for (const InterfaceRef<InputReceiver>& entry : waiting) {
        // Checked again because registering an earlier receiver may have destroyed this one.
        if (InputReceiver* receiver = entry.get()) {
            Register(*receiver);
        }
    }
}

} // namespace Brambleton::Tools
