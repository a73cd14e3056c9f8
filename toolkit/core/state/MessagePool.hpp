#pragma once
// Named channels of events: publishers send arguments on a channel, subscribers to it receive them,
// without knowing one another.
//
//   MessagePool::Instance()->Register("score", MessagePool::Watcher::Of<&Board::OnScore>(this));
//   MessagePool::Instance()->SendMessage("score", std::any(3));

#include "toolkit/core/routine/Delegate.hpp"
#include "toolkit/core/singleton/Singleton.hpp"

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class MessagePool : public Singleton<MessagePool> {
public:
    // A subscriber; equal to another when it runs the same operation on the same object.
    using Watcher = Delegate<void(const std::any&)>;

    // Records args as the channel's last message, then calls its subscribers in subscription order.
    void SendMessage(const std::string& canal, const std::any& args);
    void Register(const std::string& canal, const Watcher& watcher);
    // Removes the last subscription equal to watcher; false when the channel was never registered.
    bool UnRegister(const std::string& canal, const Watcher& watcher);

    // The last arguments sent on the channel, or null.
    const std::any* LastMessage(const std::string& canal) const;

private:
    std::unordered_map<std::string, std::vector<Watcher>> _watchers;
    std::unordered_map<std::string, std::any> _lastMessages;
};

} // namespace Brambleton::Tools
