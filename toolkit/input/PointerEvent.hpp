#pragma once
// The touch dispatcher's listener lists (releases, drags). Each call walks a snapshot, so a listener may
// unsubscribe itself or others while it runs; a listener that throws is logged and unsubscribed, and the
// others still get the record.

#include "toolkit/core/routine/Delegate.hpp"
#include "toolkit/input/PointerData.hpp"

#include "engine/core/Ref.hpp"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace Brambleton::Tools {

class PointerEvent {
public:
    using Listener = Delegate<void(PointerData)>;

    // The name is what a failing listener's log line says it was subscribed to.
    explicit PointerEvent(std::string name);

    // Duplicates are kept, each removed by its own RemoveListener. When owner is given, the listener is
    // dropped instead of called once the owner is destroyed (it calls into the owner).
    void AddListener(const Listener& listener, Engine::Object* owner = nullptr);
    // Removes the first equal listener; false when there was none.
    bool RemoveListener(const Listener& listener);
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(const PointerData& data);

private:
    struct Entry {
        Listener listener;
        Engine::Ref<Engine::Object> owner;
        bool owned = false;
    };

    void Call(const Entry& entry, const PointerData& data);
    // Removes the entry that was called (the same listener for the same owner), not merely an equal one.
    void Unsubscribe(const Entry& called);
    template <typename Match>
    bool RemoveFirst(Match match) {
        const auto found = std::find_if(listeners_.begin(), listeners_.end(), match);
        if (found == listeners_.end()) {
            return false;
        }
        listeners_.erase(found);
        return true;
    }

    std::string name_;
    std::vector<Entry> listeners_;
    // One snapshot per nesting level (a listener may pause the dispatcher, which calls the list again);
    // a deque, so that a deeper level never moves a shallower one, and kept, so calls allocate nothing.
    std::deque<std::vector<Entry>> snapshots_;
    std::size_t depth_ = 0;
};

} // namespace Brambleton::Tools
