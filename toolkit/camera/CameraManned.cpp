/*
 * Steers a camera around or across a selected target. Each late update picks the target, turns
 * pointer or published input into yaw and pitch or a pan offset, limits those values, and moves
 * the transform part of the way to the resulting goal. `rotationValues` and `translationValues`
 * carry the state between frames; the pose is derived from them again each time. Orbit sets the
 * goal position in Rotation mode and Pan in Translation mode, and whichever applies also publishes
 * its limited values to the receivers.
 */
#include "toolkit/camera/CameraManned.hpp"

#include "toolkit/camera/InputExtensions.hpp"
#include "toolkit/core/extensions/CameraExtensions.hpp"
#include "toolkit/input/TouchEventManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>

namespace Brambleton::Tools {
namespace {

using Bound = CameraManned::BoundType;
using LimitBy = CameraManned::LimitType;
using Input = CameraManned::InputType;

// The gain of one input unit: sensibility, optionally scaled by the distance, per frame, with its sign.
float Gain(float sensibility, bool byDistance, float distance, bool reverse) {
    // With sensibility 1, distance 5 and a 0.02 s frame this gives 0.1 per input unit when scaled
    // by distance, 0.02 when not, and the negative of either when reversed.
    return sensibility * (byDistance ? distance : 1.0f) * Engine::Time::deltaTime() *
           (reverse ? -1.0f : 1.0f);
}

} // namespace

void CameraManned::Start() {
    // Kept as a member because the same listener is needed twice: ReadPointer adds it and
    // OnRelease removes it.
    _cachedOnRelease = PointerEvent::Listener::Of<&CameraManned::OnRelease>(this);
    mainCamera = Engine::Camera::main();
    if (mainCamera == nullptr) {
        Engine::Log::Warning(
            "CameraManned: no main camera; the viewport limit holds the camera point instead");
    }
    lastStarted_ = this;
    // Makes the first GetSelected see no change, so values set beforehand survive, provided
    // `selectedIndex` is in range. An index of 7 with 3 targets is clamped to 2 there and counts
    // as a change.
    lastSelected = selectedIndex;
    StateAble::Start();
    // The class is both a giver and a receiver, so the cast selects which role is initialized. The
    // receiver role is handled in ReadInput.
    InputExtensions::Initialize(static_cast<InputGiver&>(*this));
}

void CameraManned::ResetCamera() {
    reset = true;
}

void CameraManned::InputDistance(float newDistance) {
    distance = newDistance;
}

void CameraManned::Focus(const Engine::Transform& target) {
    if (boundBy != BoundType::Translation) {
        return;
    }
    // Pan places the camera at the selected target plus the offset, so adding the remaining gap
    // moves the goal over the new point: a camera at rest at x = 2 and a target at x = 5 add 3.
    const Engine::Vector3 offset = target.position() - transform()->position();
    translationValues = translationValues + Engine::Vector2{offset.x, offset.y};
    lastInput = TouchEventManager::GetInputPosition(0);
}

const CameraManned::Tuple* CameraManned::GetSelected() {
    if (targets.empty()) {
        return nullptr;
    }
    selectedIndex = std::clamp(selectedIndex, 0, static_cast<std::int32_t>(targets.size()) - 1);
    if (selectedIndex != lastSelected) {
        // The orbit continues from the angles the camera has now, while the pan offset starts
        // again at zero, centred on the new target.
        rotationValues = CurrentAngles();
        translationValues = Engine::Vector2::zero();
        lastInput = TouchEventManager::GetInputPosition(0);
        lastSelected = selectedIndex;
    }
    return &targets[static_cast<std::size_t>(selectedIndex)];
}

void CameraManned::OnRelease(PointerData /*data*/) {
    controlled = false;
    if (TouchEventManager* touch = TouchEventManager::Instance()) {
        touch->OnRelease.RemoveListener(_cachedOnRelease);
    }
}

void CameraManned::OnStateEnable(const std::string& /*to*/) {
    SetEnabled(true);
    rotationValues = CurrentAngles();
    const Engine::Vector3 position = transform()->position();
    translationValues = {position.x, position.y};
    lastInput = TouchEventManager::GetInputPosition(0);
}

void CameraManned::OnStateDisable(const std::string& /*to*/) {
    SetEnabled(false);
}

void CameraManned::InputAxis(Engine::Vector3 axis) {
    inputAxis = axis;
}

void CameraManned::Register(InputReceiver& receiver) {
    // Compared by identity, since a receiver listed twice would be fed twice per update.
    const bool present =
        std::any_of(receivers.begin(), receivers.end(),
                    [&receiver](const InterfaceRef<InputReceiver>& held) { return held.Is(receiver); });
    if (!present) {
        receivers.emplace_back(receiver);
    }
}

void CameraManned::Unregister(InputReceiver& receiver) {
    std::erase_if(receivers,
                  [&receiver](const InterfaceRef<InputReceiver>& held) { return held.Is(receiver); });
}

void CameraManned::UpdateReceivers(Engine::Vector3 input) {
    // By index: a receiver may be destroyed, or register others, while it takes the axis.
    for (std::size_t index = 0; index < receivers.size();) {
        InputReceiver* receiver = receivers[index].get();
        if (receiver == nullptr) {
            // The index is not advanced, because erasing slides the next entry into this slot. The
            // size is read again on each pass, so a receiver appended meanwhile is fed in the same
            // run.
            receivers.erase(receivers.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        receiver->InputAxis(input);
        ++index;
    }
}

void CameraManned::LateUpdate() {
    // Runs ahead of the pause and target checks, so the values are zeroed even in frames that
    // return early.
    if (reset) {
        rotationValues = Engine::Vector2::zero();
        translationValues = Engine::Vector2::zero();
    }
    // Also called while paused, so a changed index is taken up during the pause.
    const Tuple* entry = GetSelected();
    if (entry == nullptr || entry->target == nullptr || pause_) {
        return;
    }
    ReadInput();

    Engine::Transform& self = *transform();
    // Starts as the current position, so when neither Orbit nor Pan replaces it, as in Rotation
    // mode with `useRotation` off, the camera stays where it is.
    Engine::Vector3 goal = self.position();
    if (useRotation) {
        goal = Orbit(*entry, goal);
    }
    goal = Pan(*entry, goal);
    // The share of the remaining way covered this frame: rate 20 at 0.02 s gives 0.4. A 0.1 s
    // frame would give 2 and overshoot, hence the clamp to 1.
    const float step = Engine::Mathf::Clamp01(speedTranslation * Engine::Time::deltaTime());
    self.SetPosition(self.position() + (goal - self.position()) * step);
}

void CameraManned::ReadInput() {
    if (inputType == InputType::Data) {
        // The receiver role is set up or removed according to the mode on each read, so
        // `inputType` can be switched while running.
        InputExtensions::Initialize(static_cast<InputReceiver&>(*this));
        lastInput = inputAxis;
        // The axis is not cleared after use, so it is applied again every frame until the
        // publisher sends another one, zero included.
        SetValues(inputAxis);
        return;
    }
    InputExtensions::Remove(static_cast<InputReceiver&>(*this));
    ReadPointer();
}

void CameraManned::ReadPointer() {
    TouchEventManager* touch = TouchEventManager::Instance();
    // IsInputDrag matters only for starting. Once the drag is steering, it goes on until OnRelease
    // clears `controlled`.
    if (touch == nullptr || (!touch->IsInputDrag() && !controlled)) {
        return;
    }
    const Engine::Vector3 position = TouchEventManager::GetInputPosition(0);
    if (!controlled) {
        controlled = true;
        // Makes the first delta zero, so the camera does not jump by the distance from an older
        // pointer position.
        lastInput = position;
        // The press that became this drag must not fire its touchable's release action.
        touch->ReleaseAll();
        // Added after ReleaseAll, so that no release raised by that call can end the drag that is
        // just beginning.
        touch->OnRelease.AddListener(_cachedOnRelease, this);
    }
    // Previous minus current, the reverse of the pointer's motion: moving from x = 100 to 110
    // gives -10. SetValues relies on this sign.
    const Engine::Vector3 delta = lastInput - position;
    lastInput = position;
    SetValues(delta);
}

void CameraManned::SetValues(Engine::Vector3 input) {
    if (useRotation) {
        const float gain = Gain(sensibility, speedDistanceRotation, distance, reverseAxisRotation);
        rotationValues.x += input.x * gain;
        // Pitch takes the opposite sign to yaw. With gain 0.1, a drag of 10 to the right and 10 up
        // gives an input of (-10, -10), which lowers yaw by 1 and raises pitch by 1.
        rotationValues.y -= input.y * gain;
    }
    if (useTranslation) {
        const float gain = Gain(sensibility, speedDistanceTranslation, distance, reverseAxisTranslation);
        // Subtracting undoes the reversed delta: an input of -10 at gain 0.1 raises the offset by
        // 1, so the camera moves the way the pointer does unless the axis is reversed.
        translationValues = translationValues - Engine::Vector2{input.x, input.y} * gain;
    }
}

Engine::Vector3 CameraManned::Orbit(const Tuple& entry, Engine::Vector3 goal) {
    Engine::Quaternion rotation = Engine::Quaternion::Euler(rotationValues.y, rotationValues.x, 0.0f);
    if (const Delimitor* delimitor = entry.delimitor.get()) {
        rotation = delimitor->Limit(rotation);
        const Engine::Vector3 angles = rotation.eulerAngles();
        // The limited angles are written back; otherwise input past the limit would pile up and
        // have to be dragged back before the camera turned again.
        rotationValues = {angles.y, angles.x};
    }
    if (boundBy == BoundType::Rotation) {
        // Steps back from the target along the view axis: without rotation and at distance 5, the
        // goal is 5 units behind it on z. The limited rotation is used here, not the smoothed one
        // set below.
        goal = entry.target->transform()->position() + rotation * Engine::Vector3{0.0f, 0.0f, -distance};
        UpdateReceivers({rotationValues.x, rotationValues.y, 0.0f});
    }
    Engine::Transform& self = *transform();
    // Applied in both bound modes, so a panning camera can still be turned by input.
    self.SetRotation(
        Engine::Quaternion::Slerp(self.rotation(), rotation, speedRotation * Engine::Time::deltaTime()));
    return goal;
}

Engine::Vector3 CameraManned::Pan(const Tuple& entry, Engine::Vector3 goal) {
    if (boundBy != BoundType::Translation) {
        return goal;
    }
    const Engine::Vector3 targetPosition = entry.target->transform()->position();
    // With panning off the camera sits straight in front of the target; the stored offset is
    // ignored and the receivers are not fed.
    if (!useTranslation) {
        return targetPosition + Engine::Vector3{0.0f, 0.0f, -distance};
    }
    if (const Delimitor* delimitor = entry.delimitor.get()) {
        const Engine::Camera* camera = mainCamera.get();
        // Viewport limiting needs a camera to measure the view; without one the offset is limited
        // as a plain point.
        translationValues = limitBy == LimitType::Viewport && camera != nullptr
                                ? delimitor->Limit(VisibleRect(*camera, targetPosition))
                                : delimitor->Limit(translationValues);
    }
    // Sent after limiting, so receivers never get an offset that the delimitor has rejected.
    UpdateReceivers({translationValues.x, translationValues.y, 0.0f});
    return targetPosition + Engine::Vector3{translationValues.x, translationValues.y, -distance};
}

Engine::Rect CameraManned::VisibleRect(const Engine::Camera& camera, Engine::Vector3 targetPosition) const {
    const Engine::Vector3 normal = camera.transform()->forward();
    // Opposite corners of the view are projected onto the plane through the target that faces the
    // camera. Only their differences are used, so the camera's lag behind its goal does not shift
    // the rectangle.
    const Engine::Vector3 low =
        Extensions::ViewportPointToPlanePoint(camera, {0.0f, 0.0f, 0.0f}, normal, targetPosition);
    const Engine::Vector3 high =
        Extensions::ViewportPointToPlanePoint(camera, {1.0f, 1.0f, 0.0f}, normal, targetPosition);
    const float width = high.x - low.x;
    const float height = high.y - low.y;
    // Corners at (-4, -3) and (4, 3) give a size of 8 by 6; with an offset of (1, 2) the rectangle
    // starts at (-3, -1).
    return {translationValues.x - width / 2.0f, translationValues.y - height / 2.0f, width, height};
}

Engine::Vector2 CameraManned::CurrentAngles() const {
    const Engine::Vector3 angles = transform()->eulerAngles();
    // The axes are swapped, since yaw is the turn about y and pitch the turn about x; Orbit swaps
    // them back when it builds the rotation.
    return {angles.y, angles.x};
}

void RegisterCameraManned() {
    Engine::Reflect<CameraManned::Tuple>("CameraManned.Tuple")
        .Field("target", &CameraManned::Tuple::target)
        .Field("delimitor", &CameraManned::Tuple::delimitor);
    // Working state such as `reset`, `controlled`, `lastInput` and `inputAxis` is left out of the
    // reflected fields.
    Engine::Reflect<CameraManned>("CameraManned")
        .Base<StateAble>()
        .Field("selectedIndex", &CameraManned::selectedIndex)
        .Field("targets", &CameraManned::targets)
        .Field("distance", &CameraManned::distance)
        .Field("defaultDistance", &CameraManned::defaultDistance)
        .Field("sensibility", &CameraManned::sensibility)
        .Field("boundBy", &CameraManned::boundBy)
        .Field("limitBy", &CameraManned::limitBy)
        .Field("inputType", &CameraManned::inputType)
        .Field("targetToReceiveFrom", &CameraManned::targetToReceiveFrom)
        .Field("inputGiverType", &CameraManned::inputGiverType)
        .Field("useTranslation", &CameraManned::useTranslation)
        .Field("speedTranslation", &CameraManned::speedTranslation)
        .Field("speedDistanceTranslation", &CameraManned::speedDistanceTranslation)
        .Field("reverseAxisTranslation", &CameraManned::reverseAxisTranslation)
        .Field("useRotation", &CameraManned::useRotation)
        .Field("speedRotation", &CameraManned::speedRotation)
        .Field("speedDistanceRotation", &CameraManned::speedDistanceRotation)
        .Field("reverseAxisRotation", &CameraManned::reverseAxisRotation)
        .Field("rotationValues", &CameraManned::rotationValues)
        .Field("translationValues", &CameraManned::translationValues)
        .Method("ResetCamera", &CameraManned::ResetCamera)
        .Method("InputDistance", &CameraManned::InputDistance);
    Engine::RegisterEnum<Bound>({{"Translation", Bound::Translation}, {"Rotation", Bound::Rotation}});
    Engine::RegisterEnum<LimitBy>({{"Transform", LimitBy::Transform}, {"Viewport", LimitBy::Viewport}});
    Engine::RegisterEnum<Input>({{"Pointer", Input::Pointer}, {"Data", Input::Data}});
}

} // namespace Brambleton::Tools
