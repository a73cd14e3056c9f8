/*
 * Decides when component hooks run. Activate and Deactivate move a component in and out of the
 * per-frame lists, and Refresh applies them to a subtree when an object's live state changes. The
 * Run methods walk the lists once a frame, Start ahead of Update because components that have not
 * started are skipped. Destruction is queued by id and flushed later, or done at once by
 * DestroyNow. Hooks can change the lists during a walk, so removal leaves a null slot and
 * compaction waits until the walk is over.
 */
#include "engine/scene/Lifecycle.hpp"

#include "engine/core/Log.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/HookGuard.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cassert>

namespace Engine {
namespace {

Lifecycle* current = nullptr;

} // namespace

Lifecycle::Lifecycle() {
    assert(current == nullptr && "only one engine runs at a time");
    current = this;
    update_.reserve(1024);
    lateUpdate_.reserve(256);
}

Lifecycle::~Lifecycle() {
    current = nullptr;
}

Lifecycle& Lifecycle::Current() {
    assert(current != nullptr && "no engine is running");
    return *current;
}

bool Lifecycle::HasCurrent() {
    return current != nullptr;
}

void Lifecycle::Refresh(GameObject& object) {
    const bool wasLive = object.live_;
    object.RecomputeLive();
    // A child's state depends on its own switch and its parent's live_, so when this object did
    // not change there is nothing to do below it.
    if (object.live_ == wasLive) {
        return;
    }
    // Hooks may add or remove components and children; walk by index and re-check the state each step.
    for (std::size_t index = 0; index < object.components_.size() && object.live_ != wasLive; ++index) {
        Component& component = *object.components_[index];
        if (object.live_) {
            Activate(component);
        } else {
            Deactivate(component);
        }
    }
    // If a hook above flipped the object back, children that are already in the right state return
    // at once.
    for (std::size_t index = 0; index < object.children_.size(); ++index) {
        Refresh(*object.children_[index]);
    }
}

void Lifecycle::Activate(Component& component) {
    if (component.destroyed_ || !component.gameObject_->live_) {
        return;
    }
    if (!component.awoken_) {
        // Set before the call, so that a nested activation cannot run Awake again.
        component.awoken_ = true;
        GuardedCall(component, "Awake", [&] { component.Awake(); });
        if (component.destroyed_ || !component.gameObject_->live_) {
            return;
        }
    }
    // Awake may have changed the state. Switching off and on again has already run the enable step
    // in a nested call, and an Awake that threw has left enabled_ false, so OnEnable is skipped in
    // both cases.
    if (!component.enabled_ || component.enableCalled_) {
        return;
    }
    component.enableCalled_ = true;
    Lifecycle& lifecycle = Current();
    // The lists are joined before OnEnable, so a component that disables itself there is taken out
    // again by Deactivate.
    lifecycle.AddToLists(component);
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        lifecycle.startQueue_.emplace_back(&component);
    }
    GuardedCall(component, "OnEnable", [&] { component.OnEnable(); });
}

void Lifecycle::Deactivate(Component& component) {
    if (!component.enableCalled_) {
        return;
    }
    // Cleared first: an OnDisable that throws can lead back here through SetEnabled(false), which
    // then finds nothing left to do.
    component.enableCalled_ = false;
    Current().RemoveFromLists(component);
    if (component.liveRoutines_ > 0) {
        RoutineScheduler::Current().StopAllOf(&component);
    }
    GuardedCall(component, "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::AddToLists(Component& component) {
    if ((component.hooks_ & kHookUpdate) != 0) {
        component.updateSlot_ = static_cast<std::uint32_t>(update_.size());
        update_.push_back(&component);
    }
    if ((component.hooks_ & kHookLateUpdate) != 0) {
        component.lateUpdateSlot_ = static_cast<std::uint32_t>(lateUpdate_.size());
        lateUpdate_.push_back(&component);
    }
}

void Lifecycle::RemoveFromLists(Component& component) {
    if (component.updateSlot_ != UINT32_MAX) {
        // The slot is nulled, not erased, so the indices of the other components and of a running
        // walk stay valid.
        update_[component.updateSlot_] = nullptr;
        component.updateSlot_ = UINT32_MAX;
        updateDirty_ = true;
    }
    if (component.lateUpdateSlot_ != UINT32_MAX) {
        lateUpdate_[component.lateUpdateSlot_] = nullptr;
        component.lateUpdateSlot_ = UINT32_MAX;
        lateUpdateDirty_ = true;
    }
}

void Lifecycle::CompactList(std::vector<Component*>& list, std::uint32_t Component::*slot, bool& dirty) {
    if (!dirty) {
        return;
    }
    std::size_t kept = 0;
    for (Component* component : list) {
        if (component != nullptr) {
            // Survivors keep their order and learn their new index: [A, null, B, null, C] becomes
            // [A, B, C], with B at slot 1 and C at slot 2.
            component->*slot = static_cast<std::uint32_t>(kept);
            list[kept++] = component;
        }
    }
    list.resize(kept);
    dirty = false;
}

void Lifecycle::RunStart() {
    // After the swap, components that a Start hook queues land in the other vector and get their
    // own Start next frame.
    startBatch_.swap(startQueue_);
    for (const Ref<Component>& entry : startBatch_) {
        Component* component = entry.get();
        if (component == nullptr || component->started_) {
            continue;
        }
        if (!component->enableCalled_) {
            // Disabled before its first frame: it starts whenever it is enabled again.
            component->startQueued_ = false;
            continue;
        }
        // Set before the call, so a Start that throws is not repeated when the component is
        // enabled again.
        component->started_ = true;
        component->startQueued_ = false;
        GuardedCall(*component, "Start", [component] { component->Start(); });
    }
    startBatch_.clear();
}

void Lifecycle::RunUpdate() {
    // The count is fixed up front, so components that join during the walk wait for the next
    // frame. The walk uses indices because joining may reallocate the vector.
    const std::size_t count = update_.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = update_[index];
        if (component != nullptr && component->started_) {
            GuardedCall(*component, "Update", [component] { component->Update(); });
        }
    }
    CompactList(update_, &Component::updateSlot_, updateDirty_);
}

void Lifecycle::RunLateUpdate() {
    const std::size_t count = lateUpdate_.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = lateUpdate_[index];
        if (component != nullptr && component->started_) {
            GuardedCall(*component, "LateUpdate", [component] { component->LateUpdate(); });
        }
    }
    CompactList(lateUpdate_, &Component::lateUpdateSlot_, lateUpdateDirty_);
}

void Lifecycle::QueueDestroy(Object& object) {
    if (object.IsPendingDestroy()) {
        return;
    }
    object.MarkPendingDestroy();
    // The id is stored, not the pointer, because the object may be freed before the flush.
    destroyQueue_.push_back(object.id());
}

void Lifecycle::FlushDestroyQueue() {
    // OnDestroy may ask for more destruction; that is done in the same flush.
    while (!destroyQueue_.empty()) {
        // The swap leaves destroyQueue_ free for requests made by OnDestroy. If a parent and then
        // its child were queued, the child is freed with the parent and its id finds nothing.
        destroyBatch_.swap(destroyQueue_);
        for (const ObjectId id : destroyBatch_) {
            if (Object* object = Object::Find(id)) {
                DestroyNow(*object);
            }
        }
        destroyBatch_.clear();
    }
}

void Lifecycle::TearDown(GameObject& object) {
    // OnDisable runs through the whole tree before the first OnDestroy; freeing the objects is
    // left to the caller.
    DisableTree(object);
    DestroyTree(object);
}

void Lifecycle::DisableTree(GameObject& object) {
    for (std::size_t index = 0; index < object.components_.size(); ++index) {
        Deactivate(*object.components_[index]);
    }
    for (std::size_t index = 0; index < object.children_.size(); ++index) {
        DisableTree(*object.children_[index]);
    }
    // With live_ off, a SetEnabled call in a later hook only stores the flag.
    object.live_ = false;
}

void Lifecycle::DestroyTree(GameObject& object) {
    for (std::size_t index = 0; index < object.components_.size(); ++index) {
        Component& component = *object.components_[index];
        if (!component.destroyed_) {
            // Marked before the hook, so that OnDestroy runs once; a component that never woke
            // gets no OnDestroy.
            component.destroyed_ = true;
            if (component.awoken_) {
                GuardedCall(component, "OnDestroy", [&] { component.OnDestroy(); });
            }
        }
    }
    for (std::size_t index = 0; index < object.children_.size(); ++index) {
        DestroyTree(*object.children_[index]);
    }
}

void Lifecycle::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        TearDown(*gameObject);
        std::unique_ptr<GameObject> owned;
        if (GameObject* parent = gameObject->parent_) {
            auto& siblings = parent->children_;
            const auto found =
                std::find_if(siblings.begin(), siblings.end(),
                             [gameObject](const auto& child) { return child.get() == gameObject; });
            // The object leaves the list before it is freed: owned destroys it at the end of this
            // block, when the siblings no longer hold an empty entry.
            owned = std::move(*found);
            siblings.erase(found);
        } else if (gameObject->scene_ != nullptr) {
            owned = gameObject->scene_->DetachRoot(gameObject);
        } else {
            AssetStore::Release(object);
        }
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object)) {
        GameObject* owner = component->gameObject_;
        // The object's transform_ points at this component for its whole life, so the request is
        // logged and refused.
        if (component == owner->transform()) {
            Log::Error("A Transform cannot be destroyed without its object: " + owner->name());
            return;
        }
        Deactivate(*component);
        if (!component->destroyed_) {
            component->destroyed_ = true;
            if (component->awoken_) {
                GuardedCall(*component, "OnDestroy", [component] { component->OnDestroy(); });
            }
        }
        auto& components = owner->components_;
        const auto found = std::find_if(components.begin(), components.end(),
                                        [component](const auto& held) { return held.get() == component; });
        if (found != components.end()) {
            components.erase(found);
        }
        return;
    }
    AssetStore::Release(object);
}

void Destroy(Object* object) {
    // Null is ignored. Otherwise the object stays in place until the queue is flushed.
    if (object != nullptr) {
        Lifecycle::Current().QueueDestroy(*object);
    }
}

void DestroyImmediate(Object* object) {
    // The hooks run inside this call, without waiting for the flush.
    if (object != nullptr) {
        Lifecycle::DestroyNow(*object);
    }
}

} // namespace Engine
