#pragma once
// Searches and walks over an object and its descendants, depth first: the object itself, then each child
// in sibling order with its whole subtree. Inactive objects are searched too.

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Brambleton::Tools::Extensions {

namespace Detail {

inline const Engine::GameObject& ObjectOf(const Engine::GameObject& object) {
    return object;
}
inline const Engine::GameObject& ObjectOf(const Engine::Component& component) {
    return *component.gameObject();
}

template <typename T>
T* FirstInHierarchy(const Engine::GameObject& object, const std::function<bool(T*)>& func) {
    std::vector<T*> own;
    object.GetComponents(own);
    for (T* component : own) {
        if (!func || func(component)) {
            return component;
        }
    }
    for (const auto& child : object.children()) {
        if (T* found = FirstInHierarchy(*child, func)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
void CollectInHierarchy(const Engine::GameObject& object, int depth, const std::function<bool(T*, int)>& func,
                        std::vector<T*>& found) {
    std::vector<T*> own;
    object.GetComponents(own);
    bool contributed = false;
    for (T* component : own) {
        if (!func || func(component, depth)) {
            found.push_back(component);
            contributed = true;
        }
    }
    for (const auto& child : object.children()) {
        CollectInHierarchy(*child, contributed ? depth + 1 : depth, func, found);
    }
}

} // namespace Detail

// The first T, from `from` itself down, that satisfies func (any T when func is empty); null when none.
template <typename T, typename From>
T* GetComponentHierarchy(const From& from, const std::function<bool(T*)>& func = {}) {
    return Detail::FirstInHierarchy<T>(Detail::ObjectOf(from), func);
}

// Every T of `from` and its descendants that satisfies func (all when empty). func also receives a depth
// that starts at `depth` and grows by one below each object that contributed a component.
template <typename T, typename From>
std::vector<T*> GetComponentsHierarchy(const From& from, int depth = 0,
                                       const std::function<bool(T*, int)>& func = {}) {
    std::vector<T*> found;
    Detail::CollectInHierarchy<T>(Detail::ObjectOf(from), depth, func, found);
    return found;
}

// Calls action on t, then on each descendant, depth first.
void RecursiveAction(Engine::Transform& t, const std::function<void(Engine::Transform&)>& action);
// The same as RecursiveAction; both names are in use.
void RecusiveAction(Engine::Transform& t, const std::function<void(Engine::Transform&)>& action);

// The names from the root down to t, joined by "/".
std::string HierarchyPath(const Engine::Transform& t);

} // namespace Brambleton::Tools::Extensions
