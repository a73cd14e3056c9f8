#pragma once
// A scene-wired callback list: calls authored in data (target object, component type, registered method,
// optional fixed argument) and listeners added by code. With an argument type, a call marked dynamic
// receives the value passed to Invoke.

#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/TypeInfo.hpp"
#include "engine/data/Value.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;

struct PersistentCall {
    Ref<GameObject> target;
    const TypeInfo* type = nullptr; // the component type (or GameObject) the method belongs to
    const MethodInfo* method = nullptr;
    Value argument;
    bool dynamic = false;
};

// Calls one authored call; a destroyed target is skipped, as a missing component is with an error.
void InvokePersistentCall(const PersistentCall& call, const Value* dynamicArgument);

template <typename... Args>
class Event {
    static_assert(sizeof...(Args) <= 1, "events carry at most one argument");

public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint32_t;

    void Invoke(Args... args) const {
        for (const PersistentCall& call : persistent) {
            if constexpr (sizeof...(Args) == 1) {
                const Value dynamicArgument = ToValue(args...);
                InvokePersistentCall(call, &dynamicArgument);
            } else {
                InvokePersistentCall(call, nullptr);
            }
        }
        // Listeners may add or remove listeners (themselves too) while the list is walked: removed ones are
        // blanked and dropped once the outermost walk is over, so no entry shifts under the walk.
        ++walking_;
        const std::size_t count = listeners_.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (const std::shared_ptr<Listener> listener = listeners_[index].second) {
                (*listener)(args...);
            }
        }
        if (--walking_ == 0 && blanked_) {
            std::erase_if(listeners_, [](const auto& entry) { return entry.second == nullptr; });
            blanked_ = false;
        }
    }

    ListenerId AddListener(Listener listener) {
        listeners_.emplace_back(++lastId_, std::make_shared<Listener>(std::move(listener)));
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        if (walking_ == 0) {
            std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
            return;
        }
        for (auto& entry : listeners_) {
            if (entry.first == id && entry.second != nullptr) {
                entry.second = nullptr;
                blanked_ = true;
            }
        }
    }
    void RemoveAllListeners() {
        for (auto& entry : listeners_) {
            blanked_ = blanked_ || entry.second != nullptr;
            entry.second = nullptr;
        }
        if (walking_ == 0) {
            listeners_.clear();
            blanked_ = false;
        }
    }
    std::size_t listenerCount() const {
        return static_cast<std::size_t>(std::count_if(
            listeners_.begin(), listeners_.end(), [](const auto& entry) { return entry.second != nullptr; }));
    }

    std::vector<PersistentCall> persistent;

private:
    template <typename A>
    static Value ToValue(const A& argument) {
        if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
                      std::is_same_v<A, std::string>) {
            return Value(argument);
        } else if constexpr (std::is_convertible_v<A, Object*>) {
            return Value(Ref<Object>(argument));
        } else {
            return Value(Ref<Object>(argument.get()));
        }
    }

    mutable std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners_;
    ListenerId lastId_ = 0;
    mutable int walking_ = 0;
    mutable bool blanked_ = false;
};

} // namespace Engine
