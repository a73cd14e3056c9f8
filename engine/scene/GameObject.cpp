/*
 * Owns a tree of objects with their components and works out whether an object is live from its
 * own switch, its parent and its scene. Objects are built detached, with the Transform attached
 * first. AddChild then passes the scene down the new subtree and lets Lifecycle::Refresh wake what
 * became live, while a component added to an object that is already live wakes inside the call.
 */
#include "engine/scene/GameObject.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <cassert>

namespace Engine {
namespace {

// Scene-wired events may switch objects on and off.

} // namespace

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    Attach(std::make_unique<Transform>(), FindTypeInfo(typeid(Transform)), 0);
}

GameObject::GameObject(std::string name, const TypeInfo& transformType) {
    SetName(std::move(name));
    std::unique_ptr<Component> transform = transformType.CreateComponent();
    assert(dynamic_cast<Transform*>(transform.get()) != nullptr && "the first component is a Transform");
    Attach(std::move(transform), &transformType, transformType.hooks());
}

GameObject::~GameObject() {
    // Children go first, then the components, the Transform last.
    children_.clear();
    // The Transform is at index 0, so popping from the back destroys it last; clear() promises no
    // such order.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // The lookup is dereferenced, so Transform has to be registered before this is called.
    return Create(std::move(name), *FindTypeInfo(typeid(Transform)), parent);
}

GameObject* GameObject::Create(std::string name, const TypeInfo& transformType, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name), transformType);
    GameObject* created = object.get();
    if (parent != nullptr) {
        parent->gameObject()->AddChild(std::move(object));
    } else {
        SceneManager::Current().GetActiveScene()->AddRoot(std::move(object));
    }
    return created;
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* added = child.get();
    added->parent_ = this;
    children_.push_back(std::move(child));
    // The whole subtree gets its scene before Refresh, because the hooks that run there may ask
    // for scene().
    std::vector<GameObject*> pending{added};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        object->scene_ = scene_;
        for (const auto& grandchild : object->children_) {
            pending.push_back(grandchild.get());
        }
    }
    Lifecycle::Refresh(*added);
    return added;
}

// Reads only the switches up to the root, so unlike isLive() it can be true in a detached tree.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Component> component = type.CreateComponent();
    if (component == nullptr) {
        return nullptr;
    }
    return Attach(std::move(component), &type, type.hooks());
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : components_) {
        const TypeInfo* info = component->typeInfo();
        // A component marked destroyed can still be in the list while its OnDestroy runs, so it is
        // skipped here.
        if (!component->destroyed_ && info != nullptr && info->IsA(type)) {
            return component.get();
        }
    }
    return nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type,
                              std::uint8_t hooks) {
    Component* attached = component.get();
    // Activate reads the owner and the hook bits, so both are set before it. On a live object
    // Awake runs before the caller has the pointer.
    attached->gameObject_ = this;
    attached->hooks_ = hooks;
    attached->SetTypeInfo(type);
    components_.push_back(std::move(component));
    // The first component attached becomes the Transform by an unchecked cast, which is why both
    // constructors attach one at once.
    if (transform_ == nullptr) {
        transform_ = static_cast<Transform*>(attached);
    }
    if (live_) {
        Lifecycle::Activate(*attached);
    }
    return attached;
}

void GameObject::RecomputeLive() {
    // Uses the parent's stored flag, so a parent must be recomputed before its children. With
    // activeSelf_ true under a parent that is not live, the result is false.
    const bool parentLive = parent_ != nullptr ? parent_->live_ : scene_ != nullptr && scene_->isLoaded();
    live_ = activeSelf_ && parentLive;
}

void RegisterGameObject() {
    Reflect<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
}

} // namespace Engine
