#pragma once
// The one place where touches and mouse buttons become pointer events for the scene. Each frame it
// classifies every pointer (press, drag, stay, release, cancel); at the end of the frame it ray-casts the
// presses into the scene and hands them to the touchables on the hit objects, sends drags and releases to
// the listeners those presses subscribed, and keeps that frame's counts and pointer positions for polling.
// A component singleton: TouchEventManager::Instance().

#include "toolkit/core/singleton/MonoSingleton.hpp"
#include "toolkit/input/PointerData.hpp"
#include "toolkit/input/PointerEvent.hpp"
#include "toolkit/input/Touchable.hpp"

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/physics/RaycastHit2D.hpp"
#include "engine/routine/Routine.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace Engine {
class EventSystem;
class GameObject;
struct Touch;
} // namespace Engine

namespace Brambleton::Tools {

class TouchEventManager : public MonoSingleton<TouchEventManager> {
public:
    // Which physics a press is cast into: bit 1 the 2D cast, bit 16 the 3D cast.
    enum class TouchRange : std::int32_t { Dimension_2 = 1, Dimension_3 = 16, Both = 17 };
    // At most this many hits along one press ray are considered, per physics.
    static constexpr int HitCapacity = 32;

    // Receives Release and Cancel records.
    PointerEvent OnRelease{"OnRelease"};
    // Receives Drag and Stay records.
    PointerEvent OnDrag{"OnDrag"};
    // When false, trigger colliders are passed over by the press casts.
    bool triggerTouchable = false;
    // When true, a press is offered to every hit along the ray, not only up to the first taker.
    bool multipleTouch = false;
    TouchRange range = TouchRange::Dimension_2;
    // Largest movement (screen pixels, since the last dispatched frame) that still counts as Stay.
    float deadZone = 20.0f;
    // When true, a hit object without a taker passes the press up to its ancestors.
    bool bubbleTouch = false;
    // Copied into the 3D physics back-face setting when the dispatch routine starts.
    bool backFace = false;
    // The last stored screen position of every pointer id seen (fingers; -1, -2, -3 for the mouse).
    std::map<int, Engine::Vector3> backupInput;

    // Starts the dispatch routine on the routine holder unless it runs already. Done when enabled.
    void Launch();
    // Sends the release-all Cancel to every release listener, zeroes the counts and stops dispatching.
    void Pause();
    void Resume();
    bool IsRunning() const { return !_paused; }
    // As Pause, and the dispatch routine ends after its current frame; a later Launch starts a new one.
    void Abort();
    // As Abort, then destroys this component.
    void Deinit() override;
    // Sends the release-all Cancel (id -1) to the release listeners, if any, and zeroes the counts.
    void ResetAll();
    // Only sends the release-all Cancel to the release listeners, if any.
    void ReleaseAll();
    // Hands a press to one touchable without ray casting, subscribing it as a press found by a cast
    // would; ignored when pTouch is null or its Enabled is false.
    void RegisterTouch(ITouchable* pTouch, PointerData data);

    // The counts of the last dispatched frame.
    bool IsInputDown() const;
    bool IsInputDrag() const;
    bool IsInputStay() const;
    bool IsInputDragOrStay() const;
    // A Release or a Cancel.
    bool IsInputUp() const;
    // A tap on nothing ended in the last dispatched frame: a press that no touchable took, away from the
    // user interface, released within the dead zone of where it began and never dragged. A press that
    // becomes a pan is no miss, whatever lies under it.
    bool IsInputMissed() const;
    // Where the last tap on nothing was released, in screen pixels.
    Engine::Vector2 MissedTapPosition() const { return missedTapPosition; }

    // The screen position (x, y, 0) of the current touch with this finger id, else of the mouse.
    static Engine::Vector3 GetInputPosition(int pointerID);
    // The stored position of the most recent current touch, else GetInputPosition(0). A screen position,
    // despite its name.
    Engine::Vector3 lastInputOnWorld() const;
    // The current UI event system, made when there is none; null only when no scene runs.
    Engine::EventSystem* CurrentSystem() const;

    // The subscriptions made for a touchable that takes a press; removing an equal listener undoes them.
    static PointerEvent::Listener ReleaseListenerOf(ITouchableAndRelease& touchable);
    static PointerEvent::Listener DragListenerOf(IDragable& touchable);

protected:
    void OnEnable() override;

private:
    using TypeEvent = PointerData::TypeEvent;

    // A press that nothing took, followed until its pointer lets go.
    struct UntakenPress {
        int pointerId = 0;
        Engine::Vector2 at;
        bool panned = false;
    };

    struct TypeList {
        std::vector<PointerData> records;
        bool made = false;
    };

    static Engine::Routine RunTouchManager(TouchEventManager& manager);
    static std::size_t Index(TypeEvent type) { return static_cast<std::size_t>(type); }
    bool Casts(TouchRange dimension) const;

    void UpdateInputsData();
    TypeEvent TouchType(const Engine::Touch& touch) const;
    void Cache(Engine::Vector2 position, TypeEvent type, int pointerId);
    void DispatchFrame();
    void Dispatch(const PointerData& data);
    void UpdateLastInputPosition();
    // Follows the untaken presses through their pointer's drags, stays and releases.
    void FollowUntakenPress(const PointerData& data);

    void PointerDown(PointerData data);
    // Each returns whether a touchable took the press.
    bool Cast2D(PointerData& data);
    bool Cast3D(PointerData& data);
    // Offers the press to the object's touchables and, with bubbleTouch, up its ancestors until taken.
    bool OfferUp(Engine::GameObject* object, const PointerData& data);
    bool ProcessTouches(Engine::GameObject& object, const PointerData& data);
    void Deliver(ITouchable& touchable, const PointerData& data, Engine::Object* owner);
    bool IsOverUserInterface(int pointerId) const;

    bool _started = false;
    bool _paused = false;
    bool _abort = false;
    std::array<int, PointerData::TypeEventCount> numInput{};
    int missedTaps = 0;
    Engine::Vector2 missedTapPosition;
    // Room for ten fingers and the mouse is made when enabled, so a frame does not allocate.
    std::vector<UntakenPress> untakenPresses;
    std::array<TypeList, PointerData::TypeEventCount> cachedDatas;
    // The types in the order they first occurred: the order in which a frame's lists are dispatched.
    std::array<TypeEvent, PointerData::TypeEventCount> typeOrder{};
    std::size_t typeCount = 0;
    std::array<Engine::RaycastHit, HitCapacity> hitinfos;
    std::array<Engine::RaycastHit2D, HitCapacity> hit2Dinfos;
    // The hit colliders by id: a press handler may destroy one at once, which the buffers would not see.
    std::array<Engine::ObjectId, HitCapacity> hitIds;
    const PointerData _releaseAllData{Engine::Vector2{0.0f, 0.0f}, TypeEvent::Cancel, -1};
};

} // namespace Brambleton::Tools
