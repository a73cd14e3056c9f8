#pragma once
// Copies of a component's registered fields onto another component of the same type, and adding a copy of
// a component to an object.

#include "engine/core/Result.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools::Extensions {

// Copies every registered field (its bases' first) from other to obj. References are copied as they are.
// Fails with "Type not compatible Exception" when the two are of different types; a field without a copy
// operation logs "Can't resolve property : <name> of t" and is skipped.
Engine::Result<Engine::Component*> GetCopyOf(Engine::Component& obj, const Engine::Component& other);

template <typename T>
Engine::Result<T*> GetCopyOf(T& obj, const T& other) {
    Engine::Result<Engine::Component*> copied = GetCopyOf(static_cast<Engine::Component&>(obj), other);
    if (!copied) {
        return Engine::Fail(copied.error());
    }
    return &obj;
}

// Adds a component of the registered type of `component` to obj and copies component into it; null (with
// an error logged) when the type is not registered or cannot be made.
Engine::Component* AddComponent(Engine::GameObject& obj, const Engine::Component& component);

template <typename T>
T* AddComponent(Engine::GameObject& obj, const T& component) {
    return static_cast<T*>(AddComponent(obj, static_cast<const Engine::Component&>(component)));
}

} // namespace Brambleton::Tools::Extensions
