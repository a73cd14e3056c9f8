#pragma once
// The scene camera driven by the player's drags: pointer movement (or an axis from a publisher) becomes a
// pan offset or orbit angles around the selected target, kept within the target's Delimitor, and the
// camera glides toward the resulting pose after every frame's updates. It publishes those values to its
// receivers.

#include "toolkit/camera/Delimitor.hpp"
#include "toolkit/camera/InputGiver.hpp"
#include "toolkit/camera/InputReceiver.hpp"
#include "toolkit/camera/InterfaceRef.hpp"
#include "toolkit/core/guid/GUIDSelect.hpp"
#include "toolkit/core/state/StateAble.hpp"
#include "toolkit/input/PointerEvent.hpp"

#include "engine/core/Ref.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
class Transform;
} // namespace Engine

namespace Brambleton::Tools {

class CameraManned : public StateAble, public InputReceiver, public InputGiver {
public:
    enum class BoundType : std::int32_t { Translation = 0, Rotation = 1 };
    // Whether the pan limit holds the camera point or the whole visible rectangle.
    enum class LimitType : std::int32_t { Transform = 0, Viewport = 1 };
    enum class InputType : std::int32_t { Pointer = 0, Data = 1 };

    // One target the camera can look at or orbit, with its limits (may be absent).
    struct Tuple {
        Engine::Ref<Engine::GameObject> target;
        Engine::Ref<Delimitor> delimitor;
    };

    // The controller that started last.
    static CameraManned* MainCamera() { return lastStarted_.get(); }

    // Taken before the first frame; used for the viewport limit.
    Engine::Ref<Engine::Camera> mainCamera;
    // Clamped into range of targets on every use, and written back.
    std::int32_t selectedIndex = 0;
    std::vector<Tuple> targets;
    // Kept between camera and target along the view axis, in world units.
    float distance = 5.0f;
    // Not read.
    bool defaultDistance = false;
    // Input gain.
    float sensibility = 1.0f;
    BoundType boundBy = BoundType::Translation;
    LimitType limitBy = LimitType::Transform;
    InputType inputType = InputType::Pointer;
    // The publisher to receive from in Data mode.
    GUIDSelect targetToReceiveFrom;
    // The name this controller publishes under.
    GUIDSelect inputGiverType;
    bool useTranslation = true;
    // Position smoothing rate, per second.
    float speedTranslation = 20.0f;
    bool speedDistanceTranslation = false;
    bool reverseAxisTranslation = false;
    bool useRotation = true;
    // Rotation smoothing rate, per second.
    float speedRotation = 20.0f;
    bool speedDistanceRotation = true;
    bool reverseAxisRotation = false;
    // Degrees: x = yaw, y = pitch.
    Engine::Vector2 rotationValues;
    // The pan offset of the camera from the target, in world units.
    Engine::Vector2 translationValues;
    // The pointer's screen position in the previous frame of a drag; the last axis applied in Data mode.
    Engine::Vector3 lastInput;
    std::int32_t lastSelected = 0;
    // Once set, the offsets are zeroed at the start of every late update.
    bool reset = false;
    // The last axis received.
    Engine::Vector3 inputAxis;
    // A pointer drag is steering the camera.
    bool controlled = false;

    // Pins the camera to the target's default pose from now on; input nudges it for one frame at most.
    void ResetCamera();
    void InputDistance(float newDistance);
    // Pan mode only: shifts the pan offset so that the camera glides to centre the target.
    void Focus(const Engine::Transform& target);
    // The entry of selectedIndex (clamped); changing the index restarts the values. Null without targets.
    const Tuple* GetSelected();
    // Ends the drag; subscribed to the touch dispatcher's releases while a drag steers the camera.
    void OnRelease(PointerData data);

    void OnStateEnable(const std::string& to) override;
    void OnStateDisable(const std::string& to) override;

    // InputReceiver
    const GUIDSelect& Target() const override { return targetToReceiveFrom; }
    void InputAxis(Engine::Vector3 axis) override;

    // InputGiver
    const GUIDSelect& GiverType() const override { return inputGiverType; }
    const std::vector<InterfaceRef<InputReceiver>>& Receivers() const override { return receivers; }
    // Adds the receiver unless it is there already.
    void Register(InputReceiver& receiver) override;
    void Unregister(InputReceiver& receiver) override;
    // Feeds every receiver in order, dropping destroyed ones.
    void UpdateReceivers(Engine::Vector3 input) override;

    // While set the controller does nothing.
    bool Pause() const { return pause_; }
    void SetPause(bool value) { pause_ = value; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // The pointer's drag, or the received axis, applied to the values.
    void ReadInput();
    void ReadPointer();
    void SetValues(Engine::Vector3 input);
    // Limits and applies the orbit angles; the goal position for Rotation mode.
    Engine::Vector3 Orbit(const Tuple& entry, Engine::Vector3 goal);
    // Limits the pan offset; the goal position for Translation mode.
    Engine::Vector3 Pan(const Tuple& entry, Engine::Vector3 goal);
    // The view's rectangle on the target's plane, centred on the pan offset.
    Engine::Rect VisibleRect(const Engine::Camera& camera, Engine::Vector3 targetPosition) const;
    // (yaw, pitch) of this camera's rotation, in degrees.
    Engine::Vector2 CurrentAngles() const;

    static inline Engine::Ref<CameraManned> lastStarted_;

    PointerEvent::Listener _cachedOnRelease;
    std::vector<InterfaceRef<InputReceiver>> receivers;
    bool pause_ = false;
};

} // namespace Brambleton::Tools
