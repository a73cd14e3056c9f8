#pragma once
// A queue kept in priority order, equal priorities in arrival order. It holds its elements by pointer and
// does not own them.

#include "toolkit/core/containers/IPrioritizable.hpp"

#include <algorithm>
#include <concepts>
#include <type_traits>
#include <vector>

namespace Brambleton::Tools {

template <typename T>
class PriorityQueue {
    static_assert(std::is_base_of_v<IPrioritizable<T>, T>, "queued elements implement IPrioritizable<T>");

public:
    template <typename... E>
    requires(std::convertible_to<E, T*>&&...) explicit PriorityQueue(E... elements) { Push(elements...); }

    int Count() const { return static_cast<int>(list.size()); }

    // Each element in argument order goes before the first queued element that must come after it;
    // null elements are skipped.
    template <typename... E>
    requires(std::convertible_to<E, T*>&&...) void Push(E... elements) { (PushOne(elements), ...); }

    // The head, removed; null when empty.
    T* Pop() {
        if (list.empty()) {
            return nullptr;
        }
        T* head = list.front();
        list.erase(list.begin());
        return head;
    }
    T* Peek() const { return list.empty() ? nullptr : list.front(); }

    bool Remove(const T* element) {
        const auto found = std::find(list.begin(), list.end(), element);
        if (found == list.end()) {
            return false;
        }
        list.erase(found);
        return true;
    }
    void Clear() { list.clear(); }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    void PushOne(T* element) {
        if (element == nullptr) {
            return;
        }
        const auto after = std::find_if(list.begin(), list.end(),
                                        [&](const T* queued) { return queued->Prioritize(*element) > 0; });
        list.insert(after, element);
    }

    std::vector<T*> list;
};

} // namespace Brambleton::Tools
