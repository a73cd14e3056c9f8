#pragma once
// Conveniences over lists: searches with a predicate, random picks and shuffles, and a test on the exact
// dynamic types of a sequence's elements.

#include "engine/core/Random.hpp"

#include <cassert>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Brambleton::Tools::Extensions {

// Not deduced, so that a lambda can be passed where T comes from the list.
template <typename T>
using Predicate = std::type_identity_t<std::function<bool(const T&)>>;

// True when some element of the sequence (pointers or references to objects) is exactly a T, not a type
// derived from it.
template <typename T, typename Sequence>
bool IsOf(const Sequence& types) {
    for (const auto& element : types) {
        if (element != nullptr && typeid(*element) == typeid(T)) {
            return true;
        }
    }
    return false;
}

// False for a missing list.
template <typename T>
bool Contains(const std::vector<T>* list, const std::type_identity_t<T>& toFind) {
    if (list == nullptr) {
        return false;
    }
    for (const T& element : *list) {
        if (element == toFind) {
            return true;
        }
    }
    return false;
}

// The index of the first element satisfying toMatch; -1 when there is none or toMatch is empty.
template <typename T>
int FindIndex(const std::vector<T>& list, const Predicate<T>& toMatch) {
    if (!toMatch) {
        return -1;
    }
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (toMatch(list[index])) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// The first element satisfying toMatch; null when there is none or toMatch is empty.
template <typename T>
T* Find(std::vector<T>& list, const Predicate<T>& toMatch) {
    const int index = FindIndex(list, toMatch);
    return index >= 0 ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// Calls action on each element in order; nothing when action is empty.
template <typename T>
void ForEach(std::vector<T>& list, const std::type_identity_t<std::function<void(T&)>>& action) {
    if (!action) {
        return;
    }
    for (T& element : list) {
        action(element);
    }
}

// An element drawn uniformly from the engine's random source; the list must not be empty.
template <typename T>
T& GetRandom(std::vector<T>& list) {
    assert(!list.empty());
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

template <typename T>
void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list.at(static_cast<std::size_t>(i)), list.at(static_cast<std::size_t>(j)));
}

// Fisher-Yates: for i from 0 to count - 2, swaps i with an index drawn by rand(i, count), the upper end
// excluded, as Engine::Random::Range(int, int) draws.
template <typename T, typename Generator>
void Shuffle(std::vector<T>& list, Generator&& rand) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
        Swap(list, i, static_cast<int>(rand(i, count)));
    }
}

// Shuffles with the engine's seeded random source, so a run replays with its seed.
template <typename T>
void Shuffle(std::vector<T>& list) {
    Shuffle(list, [](int minInclusive, int maxExclusive) {
        return Engine::Random::Range(minInclusive, maxExclusive);
    });
}

} // namespace Brambleton::Tools::Extensions
