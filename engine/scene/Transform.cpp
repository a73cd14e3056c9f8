/*
 * Computes world placement from local values and edits the hierarchy. Only position, rotation and
 * scale relative to the parent are stored; world values are worked out on each call by walking up
 * the parents, so they cannot go stale but cost more the deeper the object is. Setters for world
 * values convert to local ones and pass through the local setters, which announce the change. The
 * parent and child links live in GameObject, and SetParent moves ownership between a parent's
 * children and a scene's roots.
 */
#include "engine/scene/Transform.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Scene.hpp"

#include <algorithm>

namespace Engine {
namespace {

// An axis divided by zero gives 0 instead of infinity: (4, 6, 2) by (2, 3, 0) gives (2, 2, 0).
Vector3 DivideScale(Vector3 scale, Vector3 by) {
    auto divide = [](float value, float divisor) { return divisor != 0 ? value / divisor : 0.0f; };
    return {divide(scale.x, by.x), divide(scale.y, by.y), divide(scale.z, by.z)};
}

} // namespace

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    OnTransformChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    OnTransformChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    OnTransformChanged();
}

// The local position is a point in the parent's space, so the parent's scale and rotation apply to
// it. Under an unrotated parent at (10, 0, 0) with scale 2, local (1, 0, 0) is (12, 0, 0) in the
// world.
Vector3 Transform::position() const {
    const Transform* above = parent();
    return above != nullptr ? above->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* above = parent();
    SetLocalPosition(above != nullptr ? above->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    const Transform* above = parent();
    // The parent's rotation stands on the left, so the local one is applied first; swapping them
    // would turn the object about the wrong axes.
    return above != nullptr ? above->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* above = parent();
    // Undoes the parent's rotation: for a world turn of 120 degrees about Y under a parent turned
    // 90 about Y, 30 is stored.
    SetLocalRotation(above != nullptr ? Quaternion::Inverse(above->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    const Transform* above = parent();
    // Multiplies axis by axis up to the root: a parent of (2, 2, 2) and a local (0.5, 1, 3) give
    // (1, 2, 6).
    return above != nullptr ? Vector3::Scale(above->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* above = parent();
    return above != nullptr ? above->localToWorldMatrix() * local : local;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    // Uses rotation alone, so scale and position have no effect and the direction keeps its
    // length.
    return Quaternion::Inverse(rotation()) * direction;
}

Transform* Transform::parent() const {
    const GameObject* above = gameObject()->parent();
    return above != nullptr ? above->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* top = this;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return const_cast<Transform*>(top);
}

// The walk starts at this transform, so it counts as a child of itself. SetParent depends on that
// to refuse an object as its own parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* step = this; step != nullptr; step = step->parent()) {
        if (step == ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    GameObject* target = newParent != nullptr ? newParent->gameObject() : nullptr;
    // Asking for the present parent changes nothing, not even the order among the siblings.
    if (target != nullptr && target == self->parent_) {
        return;
    }
    // Without this check the object would end up owned by its own subtree, cut off from the scene,
    // and walks up the parents would never end.
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        Log::Error("Cannot parent " + self->name() + " under its own descendant " + target->name());
        return;
    }
    Scene* scene = target != nullptr ? target->scene_ : self->scene_;
    if (target == nullptr && (self->parent_ == nullptr || scene == nullptr)) {
        return; // already a root, or a template object with nowhere to go
    }
    // Read before the object is unlinked, because all three are computed through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned;
    if (GameObject* oldParent = self->parent_) {
        auto& siblings = oldParent->children_;
        const auto found = std::find_if(siblings.begin(), siblings.end(),
                                        [self](const auto& child) { return child.get() == self; });
        // Ownership is taken out before the empty slot is erased; erasing first would free the
        // object and its subtree.
        owned = std::move(*found);
        siblings.erase(found);
    } else {
        owned = self->scene_->DetachRoot(self);
    }

    if (target != nullptr) {
        self->parent_ = target;
        target->children_.push_back(std::move(owned));
        // Every descendant keeps its own scene pointer, so the whole subtree is switched to the
        // target's scene, which may be null for a target outside any scene. A list of pending
        // objects takes the place of recursion.
        std::vector<GameObject*> pending{self};
        while (!pending.empty()) {
            GameObject* object = pending.back();
            pending.pop_back();
            object->scene_ = scene;
            for (const auto& child : object->children_) {
                pending.push_back(child.get());
            }
        }
    } else {
        self->parent_ = nullptr;
        scene->AddRoot(std::move(owned));
    }

    // Turns the saved world values into local ones under the new parent. The fields are written
    // directly so that OnTransformChanged is called once, below, and not three times. An axis on
    // which the new parent has zero scale gets local scale 0.
    if (worldPositionStays) {
        const Transform* above = parent();
        localPosition_ = above != nullptr ? above->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ =
            above != nullptr ? Quaternion::Inverse(above->rotation()) * worldRotation : worldRotation;
        localScale_ = above != nullptr ? DivideScale(worldScale, above->lossyScale()) : worldScale;
    }
    OnTransformChanged();
    // Comes last, so hooks run by the refresh find the parent, scene and placement already
    // settled.
    Lifecycle::Refresh(*self);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children_.size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children_;
    // An index out of range, negative ones included, gives null.
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return children[index]->transform();
}

int Transform::GetSiblingIndex() const {
    const GameObject* self = gameObject();
    if (self->parent_ == nullptr) {
        // A root's position is its place among the scene's roots; a root without a scene counts as
        // 0.
        return self->scene_ != nullptr ? self->scene_->IndexOfRoot(self) : 0;
    }
    const auto& siblings = self->parent_->children_;
    for (std::size_t index = 0; index < siblings.size(); ++index) {
        if (siblings[index].get() == self) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    if (self->parent_ == nullptr) {
        if (self->scene_ != nullptr) {
            Scene* scene = self->scene_;
            scene->AddRoot(scene->DetachRoot(self), std::clamp(index, 0, scene->rootCount()));
        }
        return;
    }
    auto& siblings = self->parent_->children_;
    const int from = GetSiblingIndex();
    // The index means the place after the move, so the highest one is size - 1. With A, B, C, D,
    // moving A to 2 first leaves B, C, D and then gives B, C, A, D.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<GameObject> moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() {
    const GameObject* self = gameObject();
    // The number of its siblings (itself included), among its parent's children or the scene's roots.
    const int count = self->parent_ != nullptr ? self->parent_->transform()->childCount()
                                               : (self->scene_ ? self->scene_->rootCount() : 1);
    // For a child the count is one past the last place and is clamped there: with three siblings,
    // 3 becomes 2.
    SetSiblingIndex(count);
}

// Takes one name off the path per step and goes to the first direct child with that name.
// "Arm/Hand" looks for Arm here, then Hand under it; a missing name ends the search with null. An
// empty path returns this transform. Only the first of several children with the same name is
// searched.
Transform* Transform::Find(std::string_view path) const {
    const Transform* step = this;
    while (!path.empty() && step != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // Without a further slash the rest becomes empty, which ends the loop after this name.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : step->gameObject()->children_) {
            if (child->name() == name) {
                next = child->transform();
                break;
            }
        }
        step = next;
    }
    return const_cast<Transform*>(step);
}

void RegisterTransform() {
    // The short property names stand for the local values, not the world ones. Writing goes
    // through the setters, so a change made by reflection also reaches OnTransformChanged.
    Reflect<Transform>("Transform")
        .Base<Component>()
        .Property("position", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::localScale, &Transform::SetLocalScale);
}

} // namespace Engine
