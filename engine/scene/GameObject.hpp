#pragma once
// A named object in a scene: it carries a Transform and any number of components, has a parent and
// ordered children, and can be active or not.

#include "engine/core/Object.hpp"
#include "engine/scene/Component.hpp"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

class Scene;
class Transform;
class TypeInfo;

class GameObject : public Object {
public:
    // A detached object (no scene): what templates are made of.
    explicit GameObject(std::string name = "GameObject");
    // An object whose Transform is of the given registered type (a RectTransform for UI).
    GameObject(std::string name, const TypeInfo& transformType);
    ~GameObject() override;

    // Makes an object at the root of the active scene, or under parent (in the parent's scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    static GameObject* Create(std::string name, const TypeInfo& transformType, Transform* parent = nullptr);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Active in the hierarchy of a loaded scene: the state in which its components get lifecycle calls.
    bool isLive() const { return live_; }

    std::string tag = "Untagged";
    int layer = 0;

    template <typename T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);

    template <typename T>
    T* GetComponent() const;
    Component* GetComponent(const TypeInfo& type) const;
    template <typename T>
    void GetComponents(std::vector<T*>& found) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Builders of detached trees (loaders, instantiation) attach children with this; the child joins
    // this object's scene and, when live, wakes.
    GameObject* AddChild(std::unique_ptr<GameObject> child);

    // Hierarchy storage; Transform offers the public hierarchy operations.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Lifecycle;

    Component* Attach(std::unique_ptr<Component> component, const TypeInfo* type, std::uint8_t hooks);
    void RecomputeLive();

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool live_ = false;
};

// The registered type of a C++ type, or null when it was never registered (see TypeRegistry).
const TypeInfo* FindTypeInfo(const std::type_info& type);

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    return static_cast<T*>(Attach(std::make_unique<T>(), FindTypeInfo(typeid(T)), HooksOf<T>()));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !component->destroyed_) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& found) const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !component->destroyed_) {
            found.push_back(match);
        }
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* found = GetComponent<T>()) {
        return found;
    }
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    GetComponents(found);
    for (const auto& child : children_) {
        child->GetComponentsInChildren(found, includeInactive);
    }
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ != nullptr ? gameObject_->GetComponent<T>() : nullptr;
}

} // namespace Engine
