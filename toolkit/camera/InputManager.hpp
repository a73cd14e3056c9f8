#pragma once
// The registry that pairs input publishers and receivers by name: a receiver asking for a publisher that
// has not registered yet is registered with it as soon as it does. A plain singleton:
// InputManager::Instance().

#include "toolkit/camera/InputGiver.hpp"
#include "toolkit/camera/InputReceiver.hpp"
#include "toolkit/camera/InterfaceRef.hpp"
#include "toolkit/core/singleton/Singleton.hpp"

#include "engine/data/Event.hpp"

#include <map>
#include <string>
#include <vector>

namespace Brambleton::Tools {

class InputManager : public Singleton<InputManager> {
public:
    // Publisher name -> publisher. A destroyed publisher stays until its name is next used.
    std::map<std::string, InterfaceRef<InputGiver>> givers;
    // Raised with a publisher's name when it registers.
    Engine::Event<std::string> onNewRegister;

    // The first live publisher keeps its name; a later one under the same name is ignored.
    void Register(InputGiver& giver);
    // Removes the entry under the giver's name, whichever publisher holds it.
    void Unregister(InputGiver& giver);
    // Registers the receiver with its publisher, or, while that publisher is missing, keeps one pending
    // registration for it (however often it asks) that completes when the publisher registers.
    void Register(InputReceiver& receiver);
    // Unregisters the receiver from its publisher and drops its pending registration, if any.
    void Unregister(InputReceiver& receiver);

    // Whether the receiver waits for a publisher that has not registered yet.
    bool IsPending(const InputReceiver& receiver) const;

private:
    struct Pending {
        InterfaceRef<InputReceiver> receiver;
        std::string key;
    };

    using Entry = std::map<std::string, InterfaceRef<InputGiver>>::iterator;

    // The entry's publisher, or null after removing the entry of a destroyed one.
    InputGiver* LiveOrErase(Entry entry);
    void AddPending(InputReceiver& receiver, const std::string& key);
    void RegisterPending(const std::string& key);

    std::vector<Pending> pending_;
};

} // namespace Brambleton::Tools
