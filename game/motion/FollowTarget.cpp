/*
 * Makes objects lean toward a nearby target or touch while swapping which other objects are
 * visible. CheckActivation finds the point, and ActivateIfNear renews the countdown activeFor and
 * stores the point when it is within reach. Compute, held by CoroutineHolder while the component
 * is enabled, turns the countdown into the Active and Inactive states and has MoveFollowers place
 * the followers.
 */
#include "game/motion/FollowTarget.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"
#include "toolkit/input/TouchEventManager.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>

namespace Brambleton::Nookfinder {

namespace {

void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace

// Makes one proximity check per call, so under Trigger::Signal a single call gives at most
// stayActiveFor seconds of following. Under Continuous it does nothing, as Compute checks by
// itself.
void FollowTarget::SignalSend() {
    if (triggerCondition == Trigger::Signal) {
        CheckActivation();
    }
}

void FollowTarget::Change_Show_Hide(bool shouldShow) {
    SetAllActive(toShow, shouldShow);
    SetAllActive(toFollow_Show, shouldShow);
    SetAllActive(toHide, !shouldShow);
}

void FollowTarget::Awake() {
    offset.clear();
    for (const auto& follower : toFollow_Show) {
        // An empty slot still gets an entry, because MoveFollowers pairs offset and toFollow_Show
        // by index.
        offset.push_back(follower ? follower->transform()->localPosition() : Engine::Vector3());
    }
    lastTargetPosition = transform()->position();
}

void FollowTarget::OnEnable() {
    Tools::CoroutineHolder::HoldPoolable(Tools::Poolable::Of<&FollowTarget::Compute>(this));
}

// Leaves the component as if it had never been triggered. Without the reset to Inactive, the next
// activation would neither show the objects nor fire onFollowStart.
void FollowTarget::OnDisable() {
    Tools::CoroutineHolder::ReleasePoolable(Tools::Poolable::Of<&FollowTarget::Compute>(this));
    Change_Show_Hide(false);
    internalState = State::Inactive;
    activeFor = 0;
}

// Distance is measured in x and y only, and the limit itself counts as near. A point out of reach
// changes nothing, so the followers keep leaning toward the last near point until the countdown
// ends.
void FollowTarget::ActivateIfNear(Engine::Vector3 point) {
    const Engine::Vector3 own = transform()->position();
    if (Engine::Vector2::Distance({point.x, point.y}, {own.x, own.y}) <= distanceActivation) {
        activeFor = stayActiveFor;
        lastTargetPosition = point;
    }
}

void FollowTarget::CheckActivation() {
    // An assigned target takes precedence; touches are then not looked at.
    if (target) {
        ActivateIfNear(target->position());
        return;
    }
    const Tools::TouchEventManager* touches = Tools::TouchEventManager::Instance();
    Engine::Camera* camera = Engine::Camera::main();
    if (touches == nullptr || camera == nullptr ||
        !(touches->IsInputDown() || touches->IsInputDragOrStay())) {
        return;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(Tools::TouchEventManager::GetInputPosition(0));
    // Goes along the ray by the depth between its origin and this object: origin z at -10 and
    // object at 0 give a point 10 units along.
    ActivateIfNear(ray.GetPoint(std::abs(transform()->position().z - ray.origin.z)));
}

bool FollowTarget::Compute() {
    if (triggerCondition == Trigger::Continuous) {
        CheckActivation();
    }
    // Each successful check refills activeFor, so following goes on for stayActiveFor after the
    // last one. A stayActiveFor of 0 never activates.
    if (activeFor > 0) {
        // Showing the objects and firing the selectors happen once per activation, not on every
        // frame of it.
        if (internalState == State::Inactive) {
            Change_Show_Hide(true);
            internalState = State::Active;
            for (Tools::Selector& selector : onFollowStart) {
                selector.Fire();
            }
        }
        activeFor -= Engine::Time::deltaTime();
        MoveFollowers();
    } else if (internalState == State::Active) {
        // The last subtraction may have gone below zero, so the countdown is put back to exactly
        // 0.
        activeFor = 0;
        Change_Show_Hide(false);
        internalState = State::Inactive;
    }
    return true;
}

void FollowTarget::MoveFollowers() {
    for (std::size_t i = 0; i < toFollow_Show.size(); ++i) {
        Engine::GameObject* follower = toFollow_Show[i].get();
        if (follower == nullptr) {
            continue;
        }
        Engine::Transform* moved = follower->transform();
        // A follower without a parent leans around this component's own object.
        const Engine::Transform* anchor = moved->parent() != nullptr ? moved->parent() : transform();
        // Takes over the follower's depth, so that the target's own z has no part in the lean.
        lastTargetPosition.z = moved->position().z;
        // At equal depth, a target 30 units away with follow 0.1 gives a lean of 3, which a limit
        // of 2 shortens to 2 in the same direction.
        const Engine::Vector3 lean =
            Engine::Vector3::ClampMagnitude((lastTargetPosition - anchor->position()) * follow, limit);
        const Engine::Vector3 recorded = i < offset.size() ? offset[i] : Engine::Vector3();
        // Built from the anchor and the recorded offset instead of the current x and y, so the
        // sideways lean doesn't add up from frame to frame.
        moved->SetPosition(anchor->position() + lean + recorded);
    }
}

void RegisterFollowTarget() {
    Engine::Reflect<FollowTarget>("FollowTarget")
        .Base<Engine::Component>()
        .Field("follow", &FollowTarget::follow)
        .Field("limit", &FollowTarget::limit)
        .Field("target", &FollowTarget::target)
        .Field("toShow", &FollowTarget::toShow)
        .Field("toFollow_Show", &FollowTarget::toFollow_Show)
        .Field("toHide", &FollowTarget::toHide)
        .Field("triggerCondition", &FollowTarget::triggerCondition)
        .Field("distanceActivation", &FollowTarget::distanceActivation)
        .Field("stayActiveFor", &FollowTarget::stayActiveFor)
        .Field("onFollowStart", &FollowTarget::onFollowStart)
        .Method("SignalSend", &FollowTarget::SignalSend)
        .Method("Change_Show_Hide", &FollowTarget::Change_Show_Hide);
    // The enum names are registered along with the class because triggerCondition is one of its
    // reflected fields.
    Engine::RegisterEnum<FollowTarget::Trigger>(
        {{"Continuous", FollowTarget::Trigger::Continuous}, {"Signal", FollowTarget::Trigger::Signal}});
    Engine::RegisterEnum<FollowTarget::State>(
        {{"Active", FollowTarget::State::Active}, {"Inactive", FollowTarget::State::Inactive}});
}

} // namespace Brambleton::Nookfinder
