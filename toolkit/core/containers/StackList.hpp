#pragma once
// A stack that can also take an element out of the middle (the back-button stack uses it). The top is
// the last element; iteration goes from bottom to top.

#include <algorithm>
#include <cassert>
#include <vector>

namespace Brambleton::Tools {

template <typename T>
class StackList {
public:
    int Count() const { return static_cast<int>(_items.size()); }

    void Push(T toRegister) { _items.push_back(std::move(toRegister)); }

    // The stack must not be empty: callers test Count first.
    const T& Peek() const {
        assert(!_items.empty());
        return _items.back();
    }
    T Pop() {
        assert(!_items.empty());
        T top = std::move(_items.back());
        _items.pop_back();
        return top;
    }

    bool Contains(const T& toUnRegister) const {
        return std::find(_items.begin(), _items.end(), toUnRegister) != _items.end();
    }
    // Removes the first equal element wherever it is; the others keep their order.
    bool Remove(const T& toUnRegister) {
        const auto found = std::find(_items.begin(), _items.end(), toUnRegister);
        if (found == _items.end()) {
            return false;
        }
        _items.erase(found);
        return true;
    }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T> _items;
};

} // namespace Brambleton::Tools
