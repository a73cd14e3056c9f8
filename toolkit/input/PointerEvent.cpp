/*
 * Keeps a list of callbacks and calls them with one pointer record. Invoke copies the list into
 * the snapshot for its nesting depth and runs Call on the copies, so changes made meanwhile touch
 * only listeners_ and count from the next Invoke. A listener removed in the middle of a call may
 * still get that record.
 */
#include "toolkit/input/PointerEvent.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <exception>
#include <utility>

namespace Brambleton::Tools {

PointerEvent::PointerEvent(std::string name) : name_(std::move(name)) {}

void PointerEvent::AddListener(const Listener& listener, Engine::Object* owner) {
    if (!listener) {
        return;
    }
    // A Ref is null both when no owner was given and when the owner is gone; the flag lets Call
    // tell the two apart.
    listeners_.push_back({listener, Engine::Ref<Engine::Object>(owner), owner != nullptr});
}

bool PointerEvent::RemoveListener(const Listener& listener) {
    return RemoveFirst([&](const Entry& entry) { return entry.listener == listener; });
}

void PointerEvent::Unsubscribe(const Entry& called) {
    RemoveFirst([&](const Entry& entry) {
        return entry.listener == called.listener && entry.owner.id() == called.owner.id();
    });
}

void PointerEvent::Invoke(const PointerData& data) {
    if (depth_ == snapshots_.size()) {
        snapshots_.emplace_back();
    }
    std::vector<Entry>& snapshot = snapshots_[depth_];
    snapshot.assign(listeners_.begin(), listeners_.end());
    // Raised before the first call, so a listener that invokes this list again gets its own
    // snapshot and does not overwrite this one.
    ++depth_;
    for (const Entry& entry : snapshot) {
        Call(entry, data);
    }
    --depth_;
    snapshot.clear();
}

void PointerEvent::Call(const Entry& entry, const PointerData& data) {
    if (entry.owned && entry.owner.IsNull()) {
        Unsubscribe(entry);
        return;
    }
    try {
        entry.listener(data);
    } catch (const std::exception& failure) {
        Engine::Log::Error("TouchEventManager: a listener of " + name_ +
                           " threw and was unsubscribed: " + failure.what());
        RemoveListener(entry.listener);
    } catch (...) {
        Engine::Log::Error("TouchEventManager: a listener of " + name_ +
                           " threw an unknown exception and was unsubscribed");
        Unsubscribe(entry);
    }
}

} // namespace Brambleton::Tools
