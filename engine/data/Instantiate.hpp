#pragma once
// Copies of objects and templates: the whole tree with every registered field, references inside the
// tree pointing into the copy, references outside it kept.

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/GameObject.hpp"

#include <memory>

namespace Engine {

class Transform;

// A detached copy (no scene, no lifecycle yet).
std::unique_ptr<GameObject> CloneTree(const GameObject& original);

// A copy placed at the root of the active scene (or under parent, keeping its local placement); it wakes
// at once when active.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// A copy placed at the given world position and rotation.
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// The copy's counterpart of a component of the original.
template <typename T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    const GameObject& original = *component.gameObject();
    GameObject* copy = Instantiate(original, parent);
    const auto& from = original.components();
    for (std::size_t index = 0; index < from.size() && index < copy->components().size(); ++index) {
        if (from[index].get() == &component) {
            return dynamic_cast<T*>(copy->components()[index].get());
        }
    }
    return copy->GetComponent<T>();
}

} // namespace Engine
