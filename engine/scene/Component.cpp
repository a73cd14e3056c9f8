/*
 * Ties a component to its object and to the engine's services. The name and the Transform come
 * from the hosting object, enabling goes through Lifecycle, and routines go to the scheduler with
 * this component as their host.
 */
#include "engine/scene/Component.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace Engine {

Component::~Component() {
    // A routine started in Awake can be live before enableCalled_ is set, and in that case
    // Deactivate below returns without stopping it.
    if (liveRoutines_ > 0 && RoutineScheduler::HasCurrent()) {
        RoutineScheduler::Current().StopAllOf(this);
    }
    // Lifecycle's lists hold raw pointers, so a component still in them has to leave here.
    // OnDisable now reaches only the empty base version.
    if (Lifecycle::HasCurrent()) {
        Lifecycle::Deactivate(*this);
    }
}

Transform* Component::transform() const {
    return gameObject_ != nullptr ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ != nullptr ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr) {
        gameObject_->SetName(std::move(name));
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // The flag changes first because Activate reads it. On an object that is not live it is just
    // stored, until Refresh activates the components.
    enabled_ = enabled;
    if (gameObject_ == nullptr || !gameObject_->isLive()) {
        return;
    }
    if (enabled) {
        Lifecycle::Activate(*this);
    } else {
        Lifecycle::Deactivate(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ != nullptr && gameObject_->isLive();
}

RoutineHandle Component::StartCoroutine(Routine routine, const Object* owner) {
    if (!isActiveAndEnabled()) {
        return {};
    }
    return RoutineScheduler::Current().Start(std::move(routine), this, owner);
}

void Component::StopCoroutine(RoutineHandle handle) {
    RoutineScheduler::Current().Stop(handle);
}

void Component::StopAllCoroutines() {
    RoutineScheduler::Current().StopAllOf(this);
}

void RegisterComponent() {
    Reflect<Component>("Component").Method("SetEnabled", &Component::SetEnabled);
}

} // namespace Engine
