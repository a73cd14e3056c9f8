/*
 * Keeps the subscribers and the last message of each channel in two separate maps, so a message is
 * remembered even on a channel without subscribers.
 */
#include "toolkit/core/state/MessagePool.hpp"

#include <algorithm>

namespace Brambleton::Tools {

void MessagePool::SendMessage(const std::string& canal, const std::any& args) {
    // Stored before the calls, so a subscriber that asks for LastMessage gets this one.
    _lastMessages[canal] = args;
    const auto found = _watchers.find(canal);
    if (found == _watchers.end()) {
        return;
    }
    // The subscribers as they were when the message went out: one may subscribe or leave while called.
    const std::vector<Watcher> watchers = found->second;
    for (const Watcher& watcher : watchers) {
        watcher(args);
    }
}

void MessagePool::Register(const std::string& canal, const Watcher& watcher) {
    // Creates the channel even when watcher is empty.
    std::vector<Watcher>& watchers = _watchers[canal];
    if (watcher) {
        watchers.push_back(watcher);
    }
}

bool MessagePool::UnRegister(const std::string& canal, const Watcher& watcher) {
    const auto found = _watchers.find(canal);
    if (found == _watchers.end()) {
        return false;
    }
    std::vector<Watcher>& watchers = found->second;
    if (const auto last = std::find(watchers.rbegin(), watchers.rend(), watcher); last != watchers.rend()) {
        // A reverse iterator's base is one element further on, hence std::next: in {A, B, A},
        // removing A erases index 2.
        watchers.erase(std::next(last).base());
    }
    return true;
}

const std::any* MessagePool::LastMessage(const std::string& canal) const {
    const auto found = _lastMessages.find(canal);
    return found != _lastMessages.end() ? &found->second : nullptr;
}

} // namespace Brambleton::Tools
