#pragma once
// Behaviour attached to a scene object. The runtime calls the lifecycle hooks in the documented order:
// Awake once on first activation, OnEnable/OnDisable as it becomes (in)active, Start before the first
// Update, Update and LateUpdate every frame, OnDestroy when it goes away.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"

#include <cstdint>
#include <type_traits>

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy of a live scene.
    bool isActiveAndEnabled() const;

    // Starts a routine hosted by this component: it runs at once up to its first wait, and stops when this
    // component is disabled or destroyed or its object is deactivated, or when `owner`, the object it
    // works on, is destroyed.
    RoutineHandle StartCoroutine(Routine routine, const Object* owner = nullptr);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    std::uint32_t updateSlot_ = UINT32_MAX;
    std::uint32_t lateUpdateSlot_ = UINT32_MAX;
    std::uint32_t liveRoutines_ = 0;
    std::uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

inline constexpr std::uint8_t kHookUpdate = 1;
inline constexpr std::uint8_t kHookLateUpdate = 2;

// Which per-frame hooks a component type overrides, so that only those components join the frame lists.
template <typename T>
constexpr std::uint8_t HooksOf() {
    struct Probe : T {
        using T::LateUpdate;
        using T::Update;
    };
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&Probe::Update), void (Component::*)()>) {
        hooks |= kHookUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&Probe::LateUpdate), void (Component::*)()>) {
        hooks |= kHookLateUpdate;
    }
    return hooks;
}

} // namespace Engine
