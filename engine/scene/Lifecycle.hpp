#pragma once
// Drives the lifecycle hooks of components and keeps the frame lists of those that update.

#include "engine/core/Ref.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;

class Lifecycle {
public:
    Lifecycle();
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    static Lifecycle& Current();
    static bool HasCurrent();

    // The object's live state changed (activation, re-parenting, scene load): bring its subtree's
    // components up to date, parents before children.
    static void Refresh(GameObject& root);
    // A component was added to, or enabled on, a live object.
    static void Activate(Component& component);
    static void Deactivate(Component& component);

    void RunStart();
    void RunUpdate();
    void RunLateUpdate();

    // Marks the object for destruction at the end of the frame. Repeated requests are harmless.
    void QueueDestroy(Object& object);
    // Destroys what was queued, looking each object up again first.
    void FlushDestroyQueue();
    // Tears the object down now: disables and destroys its components (children first) and frees it.
    static void DestroyNow(Object& object);

private:
    // Everything in the subtree is disabled first, then destroyed, parents before children.
    static void TearDown(GameObject& object);
    static void DisableTree(GameObject& object);
    static void DestroyTree(GameObject& object);
    void AddToLists(Component& component);
    void RemoveFromLists(Component& component);
    static void CompactList(std::vector<Component*>& list, std::uint32_t Component::*slot, bool& dirty);

    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> startBatch_;
    std::vector<Component*> update_;
    std::vector<Component*> lateUpdate_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> destroyBatch_;
    bool updateDirty_ = false;
    bool lateUpdateDirty_ = false;
};

// Destroys the object at the end of the frame (GameObject, Component or asset).
void Destroy(Object* object);
void DestroyImmediate(Object* object);

} // namespace Engine
