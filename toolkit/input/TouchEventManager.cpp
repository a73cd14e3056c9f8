/*
 * Turns raw fingers and mouse buttons into pointer records and delivers them from a loop that one
 * routine runs. In each pass UpdateInputsData classifies the pointers against the positions in
 * backupInput and queues a record per pointer by type; at the end of the frame DispatchFrame
 * empties the queues and then stores the positions for the next comparison. A press is cast into
 * the scene, and Deliver subscribes its taker to OnDrag and OnRelease, which is how later records
 * reach it. A press without a taker stays in untakenPresses until its pointer lets go, to tell a
 * tap on nothing from a pan.
 */
#include "toolkit/input/TouchEventManager.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <exception>

namespace Brambleton::Tools {
namespace {

using Range = TouchEventManager::TouchRange;

// The mouse buttons and their pointer ids.
constexpr int kMouseButtons = 3;
// Buttons 0, 1 and 2 become ids -1, -2 and -3, so the first button does not share an id with
// finger 0 in backupInput or untakenPresses.
constexpr int MouseId(int button) {
    return -1 - button;
}

// The 2D cast finds triggers whatever the global setting says; triggerTouchable decides about them.
class TriggersIncluded2D {
public:
    // Saves the global flag and forces it on; the destructor puts the saved value back however the
    // scope is left.
    TriggersIncluded2D() : saved_(Engine::Physics2D::queriesHitTriggers) {
        Engine::Physics2D::queriesHitTriggers = true;
    }
    ~TriggersIncluded2D() { Engine::Physics2D::queriesHitTriggers = saved_; }
    // A copy would write the saved value back a second time, at a moment of its own.
    TriggersIncluded2D(const TriggersIncluded2D&) = delete;
    TriggersIncluded2D& operator=(const TriggersIncluded2D&) = delete;

private:
    bool saved_;
};

} // namespace

void TouchEventManager::OnEnable() {
    untakenPresses.reserve(16);
    Launch();
}

void TouchEventManager::Launch() {
    // _started is set by the routine itself once it runs, not here, so a second Launch before that
    // can still hand over a second routine; the check at the top of RunTouchManager ends it.
    if (!_started) {
        CoroutineHolder::HoldCoroutine(RunTouchManager(*this), this);
    }
}

void TouchEventManager::Pause() {
    ResetAll();
    _paused = true;
}

void TouchEventManager::Resume() {
    // Nothing is restarted here: the routine is waiting on this flag and goes on once it reads
    // false.
    _paused = false;
}

void TouchEventManager::Abort() {
    ResetAll();
    _abort = true;
}

void TouchEventManager::Deinit() {
    // Abort comes first so that the release listeners get their Cancel before the component is
    // destroyed.
    Abort();
    Engine::Destroy(this);
}

void TouchEventManager::ResetAll() {
    // The listeners are called before the counts are cleared, so a handler that polls during this
    // Cancel still reads the old counts.
    ReleaseAll();
    // Only types that have occurred are in typeOrder; the counts of the others are still at their
    // initial zero.
    for (std::size_t order = 0; order < typeCount; ++order) {
        numInput[Index(typeOrder[order])] = 0;
    }
    missedTaps = 0;
    untakenPresses.clear();
}

void TouchEventManager::ReleaseAll() {
    if (OnRelease.listenerCount() > 0) {
        OnRelease.Invoke(_releaseAllData);
    }
}

void TouchEventManager::RegisterTouch(ITouchable* pTouch, PointerData data) {
    if (pTouch != nullptr && pTouch->Enabled()) {
        // The cast finds the engine object behind the interface. A touchable that is not an
        // Engine::Object is delivered with a null owner.
        Deliver(*pTouch, data, dynamic_cast<Engine::Object*>(pTouch));
    }
}

bool TouchEventManager::IsInputDown() const {
    return numInput[Index(TypeEvent::Press)] > 0;
}

bool TouchEventManager::IsInputMissed() const {
    return missedTaps > 0;
}

bool TouchEventManager::IsInputDrag() const {
    return numInput[Index(TypeEvent::Drag)] > 0;
}

bool TouchEventManager::IsInputStay() const {
    return numInput[Index(TypeEvent::Stay)] > 0;
}

bool TouchEventManager::IsInputDragOrStay() const {
    return IsInputDrag() || IsInputStay();
}

bool TouchEventManager::IsInputUp() const {
    return numInput[Index(TypeEvent::Release)] > 0 || numInput[Index(TypeEvent::Cancel)] > 0;
}

Engine::Vector3 TouchEventManager::GetInputPosition(int pointerID) {
    for (int index = 0; index < Engine::Input::touchCount(); ++index) {
        // Matches by finger id, not by list index, because the two differ as soon as an earlier
        // finger is lifted while a later one stays down.
        if (const Engine::Touch touch = Engine::Input::GetTouch(index); touch.fingerId == pointerID) {
            return Engine::ToVector3(touch.position);
        }
    }
    return Engine::ToVector3(Engine::Input::mousePosition());
}

Engine::Vector3 TouchEventManager::lastInputOnWorld() const {
    if (const int count = Engine::Input::touchCount(); count > 0) {
        // The last entry of the touch list is taken as the most recent. A finger that began after
        // the last dispatch may have no stored position yet, hence the lookup and the fallback.
        const auto stored = backupInput.find(Engine::Input::GetTouch(count - 1).fingerId);
        if (stored != backupInput.end()) {
            return stored->second;
        }
    }
    return GetInputPosition(0);
}

Engine::EventSystem* TouchEventManager::CurrentSystem() const {
    return Engine::EventSystem::current();
}

PointerEvent::Listener TouchEventManager::ReleaseListenerOf(ITouchableAndRelease& touchable) {
    return PointerEvent::Listener::Of<&ITouchableAndRelease::OnRelease>(&touchable);
}

PointerEvent::Listener TouchEventManager::DragListenerOf(IDragable& touchable) {
    return PointerEvent::Listener::Of<&IDragable::OnDrag>(&touchable);
}

// Held by the routine holder, so it outlives a disabled dispatcher; the dispatcher is its owner, so it
// never resumes once that is destroyed or on its way out (a duplicate gives up in its first frame).
Engine::Routine TouchEventManager::RunTouchManager(TouchEventManager& manager) {
    if (manager._started) {
        co_return;
    }
    manager._started = true;
    // A global physics setting, written once per routine start; a later change of backFace takes
    // effect only when a new routine starts.
    Engine::Physics::queriesHitBackfaces = manager.backFace;
    // Gives the mouse ids a starting position. Without it, a button already held in the first pass
    // would be measured from (0, 0, 0) and could be reported as a drag.
    manager.UpdateLastInputPosition();
    while (true) {
        // The flag is read only here, between passes, so a pass under way still finishes its
        // dispatch. Clearing _started is what lets a later Launch start a new routine, and the
        // other two flags must not carry over into it.
        if (manager._abort) {
            manager._abort = false;
            manager._started = false;
            manager._paused = false;
            co_return;
        }
        co_await Engine::NextFrame{};
        if (manager._paused) {
            // Checked by the scheduler only while the owner lives.
            co_await Engine::WaitUntil{[&manager] { return !manager._paused; }};
        }
        manager.UpdateInputsData();
        co_await Engine::WaitForEndOfFrame{};
        // Paused since the gathering: the records wait in their lists for the first frame after Resume.
        if (!manager._paused) {
            manager.DispatchFrame();
        }
    }
}

bool TouchEventManager::Casts(TouchRange dimension) const {
    // Tests one bit of the range: Both is 17, and 17 & 16 gives 16, so the 3D cast runs;
    // Dimension_2 is 1, and 1 & 16 gives 0, so it does not.
    return (static_cast<std::int32_t>(range) & static_cast<std::int32_t>(dimension)) != 0;
}

void TouchEventManager::UpdateInputsData() {
    bool fingerZero = false;
    for (int index = 0; index < Engine::Input::touchCount(); ++index) {
        const Engine::Touch touch = Engine::Input::GetTouch(index);
        fingerZero = fingerZero || touch.fingerId == 0;
        Cache(touch.position, TouchType(touch), touch.fingerId);
    }
    // The platform mirrors finger 0 as the mouse: reading both would count that finger twice.
    if (fingerZero) {
        return;
    }
    const Engine::Vector2 mouse = Engine::Input::mousePosition();
    for (int button = 0; button < kMouseButtons; ++button) {
        const int id = MouseId(button);
        // The chain gives each button at most one record per frame, and the held state is looked
        // at only when the button neither went down nor came up.
        if (Engine::Input::GetMouseButtonDown(button)) {
            Cache(mouse, TypeEvent::Press, id);
        } else if (Engine::Input::GetMouseButtonUp(button)) {
            Cache(mouse, TypeEvent::Release, id);
        } else if (Engine::Input::GetMouseButton(button)) {
            // The distance is measured from the last dispatched frame, not from the press. With a
            // dead zone of 20, a step of 20 pixels is Stay and 21 is Drag, while a steady 15
            // pixels per frame stays Stay however far it gets.
            const float moved = Engine::Vector2::Distance(mouse, Engine::ToVector2(backupInput[id]));
            Cache(mouse, moved > deadZone ? TypeEvent::Drag : TypeEvent::Stay, id);
        }
    }
}

PointerData::TypeEvent TouchEventManager::TouchType(const Engine::Touch& touch) const {
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        return TypeEvent::Press;
    case Engine::TouchPhase::Moved: {
        const auto stored = backupInput.find(touch.fingerId);
        if (stored == backupInput.end()) {
            // Without a stored position there is nothing to measure the move against, so the
            // pointer is cancelled rather than dragged from an arbitrary point.
            return TypeEvent::Cancel;
        }
        const float moved = Engine::Vector2::Distance(touch.position, Engine::ToVector2(stored->second));
        return moved <= deadZone ? TypeEvent::Stay : TypeEvent::Drag;
    }
    case Engine::TouchPhase::Stationary:
        return TypeEvent::Stay;
    case Engine::TouchPhase::Ended:
        return TypeEvent::Release;
    case Engine::TouchPhase::Canceled:
        return TypeEvent::Cancel;
    }
    // Reached only by a phase value outside the listed ones; such a pointer is let go instead of
    // being kept as held.
    return TypeEvent::Cancel;
}

void TouchEventManager::Cache(Engine::Vector2 position, TypeEvent type, int pointerId) {
    PointerData data(position, type, pointerId);
    // The ray is built while gathering, from the camera as it is then. With no main camera the
    // record keeps its default ray, which PointerDown tests for.
    if (const Engine::Camera* camera = Engine::Camera::main()) {
        data.Ray = camera->ScreenPointToRay(position);
    }
    TypeList& list = cachedDatas[Index(type)];
    // A type is entered into typeOrder once, at its first record, and keeps that place for the
    // life of the component. So typeCount cannot exceed the number of types, and if Press occurred
    // first, presses are dispatched before releases in every later frame too.
    if (!list.made) {
        list.made = true;
        // Room for a crowded frame of any one type (ten fingers and the mouse), so frames do not allocate.
        list.records.reserve(16);
        typeOrder[typeCount++] = type;
    }
    list.records.push_back(data);
}

void TouchEventManager::DispatchFrame() {
    // Must precede the loop, since FollowUntakenPress counts this frame's missed taps while the
    // records are dispatched.
    missedTaps = 0;
    for (std::size_t order = 0; order < typeCount; ++order) {
        const std::size_t type = Index(typeOrder[order]);
        std::vector<PointerData>& records = cachedDatas[type].records;
        for (std::size_t index = 0; index < records.size(); ++index) {
            Dispatch(records[index]);
        }
        // Set after the list is dispatched, so a handler that polls sees the previous count for
        // its own type and for types later in the order. A type with no records this frame gets
        // zero here.
        numInput[type] = static_cast<int>(records.size());
        records.clear();
    }
    // Comes last so that the next frame's movement is measured from the positions of this one.
    UpdateLastInputPosition();
}

void TouchEventManager::Dispatch(const PointerData& data) {
    switch (data.type) {
    case TypeEvent::Press:
        PointerDown(data);
        break;
    case TypeEvent::Drag:
    case TypeEvent::Stay:
        FollowUntakenPress(data);
        OnDrag.Invoke(data);
        break;
    case TypeEvent::Release:
    case TypeEvent::Cancel:
        // Runs before the listeners, so a release handler that asks IsInputMissed already sees a
        // tap that ends with this record.
        FollowUntakenPress(data);
        OnRelease.Invoke(data);
        break;
    // The gathering in this class produces no such record, and one that came here would reach no
    // listener.
    case TypeEvent::ForcePress:
        break;
    }
}

void TouchEventManager::UpdateLastInputPosition() {
    for (int index = 0; index < Engine::Input::touchCount(); ++index) {
        const Engine::Touch touch = Engine::Input::GetTouch(index);
        // Entries of lifted fingers stay in the map; a reused id is overwritten at the end of the
        // frame in which it begins, before its first move is measured.
        backupInput[touch.fingerId] = Engine::ToVector3(touch.position);
    }
    const Engine::Vector3 mouse = Engine::ToVector3(Engine::Input::mousePosition());
    for (int button = 0; button < kMouseButtons; ++button) {
        // Written whether or not a button is held, so a new press starts from a current position.
        backupInput[MouseId(button)] = mouse;
    }
}

// Takes a copy because the casts write each hit's position and normal into the record. A press
// over the user interface ends here and is not remembered as untaken, so its release cannot count
// as a missed tap.
void TouchEventManager::PointerDown(PointerData data) {
    if (IsOverUserInterface(data.idPointer)) {
        return;
    }
    // Without a main camera the record has no ray to cast.
    if (data.Ray.direction.sqrMagnitude() == 0.0f) {
        return;
    }
    bool taken = false;
    if (Casts(TouchRange::Dimension_2)) {
        taken = Cast2D(data);
    }
    if (Casts(TouchRange::Dimension_3)) {
        // The cast stands on the left of the || so that it runs even when the 2D cast has found a
        // taker; with range Both, one press can be taken once in each physics.
        taken = Cast3D(data) || taken;
    }
    if (!taken) {
        // Drops a leftover entry of the same pointer, so there is at most one per id and the
        // search in FollowUntakenPress finds the current press.
        std::erase_if(untakenPresses,
                      [&](const UntakenPress& press) { return press.pointerId == data.idPointer; });
        untakenPresses.push_back({data.idPointer, data.pointerPos, false});
    }
}

void TouchEventManager::FollowUntakenPress(const PointerData& data) {
    const auto press = std::find_if(untakenPresses.begin(), untakenPresses.end(),
                                    [&](const UntakenPress& one) { return one.pointerId == data.idPointer; });
    if (press == untakenPresses.end()) {
        return;
    }
    // The second test catches slow pans. With a dead zone of 20, two Stay steps of 15 pixels in
    // one direction are never a Drag, but they end 30 pixels from the press and mark it as panned.
    // The mark is not taken back if the pointer returns.
    press->panned = press->panned || data.type == TypeEvent::Drag ||
                    Engine::Vector2::Distance(data.pointerPos, press->at) > deadZone;
    // A Cancel ends the press without counting as a tap.
    if (data.type == TypeEvent::Release && !press->panned) {
        ++missedTaps;
        missedTapPosition = data.pointerPos;
    }
    if (data.type == TypeEvent::Release || data.type == TypeEvent::Cancel) {
        untakenPresses.erase(press);
    }
}

bool TouchEventManager::Cast2D(PointerData& data) {
    bool anyTaken = false;
    int count = 0;
    {
        // The inner block ends before any touchable is called, so press handlers see the global
        // setting as it was.
        const TriggersIncluded2D triggers;
        count = Engine::Physics2D::GetRayIntersectionNonAlloc(data.Ray, hit2Dinfos.data(), HitCapacity);
    }
    // Nearest first already, ties going to what is drawn on top.
    for (int index = 0; index < count; ++index) {
        hitIds[index] =
            hit2Dinfos[index].collider != nullptr ? hit2Dinfos[index].collider->id() : Engine::ObjectId{};
    }
    for (int index = 0; index < count; ++index) {
        // Looking the collider up by id gives null when an earlier handler in this loop has
        // destroyed it, and the hit is skipped. The downcast holds because these ids were all
        // taken from 2D hits.
        auto* collider = static_cast<Engine::Collider2D*>(Engine::Object::Find(hitIds[index]));
        if (collider == nullptr || (collider->isTrigger && !triggerTouchable)) {
            continue;
        }
        const Engine::Vector2 point = hit2Dinfos[index].point;
        data.HitPosition = Engine::Vector3{point.x, point.y, 0.0f};
        // A ray crossing a flat shape's plane meets no edge: the hit has no normal in the plane.
        data.HitNormal = Engine::Vector3::zero();
        // With bubbling, a press that no ancestor takes still counts as taken: the 2D scan stops there.
        const bool taken = OfferUp(collider->gameObject(), data) || bubbleTouch;
        anyTaken = anyTaken || taken;
        if (taken && !multipleTouch) {
            return true;
        }
    }
    return anyTaken;
}

bool TouchEventManager::Cast3D(PointerData& data) {
    const int count = Engine::Physics::RaycastNonAlloc(data.Ray, hitinfos.data(), HitCapacity);
    bool anyTaken = false;
    for (int index = 0; index < count; ++index) {
        hitIds[index] =
            hitinfos[index].collider != nullptr ? hitinfos[index].collider->id() : Engine::ObjectId{};
    }
    for (int index = 0; index < count; ++index) {
        auto* collider = static_cast<Engine::Collider*>(Engine::Object::Find(hitIds[index]));
        // Checked at the moment of the offer, so a collider that an earlier handler has just
        // disabled is passed over.
        if (collider == nullptr || (collider->isTrigger && !triggerTouchable) || !collider->enabled()) {
            continue;
        }
        data.HitPosition = hitinfos[index].point;
        data.HitNormal = hitinfos[index].normal;
        // Unlike in the 2D scan, only a real taker counts: with bubbling on, a press refused by an
        // object and all its ancestors goes on to the next hit.
        const bool taken = OfferUp(collider->gameObject(), data);
        anyTaken = anyTaken || taken;
        if (taken && !multipleTouch) {
            return true;
        }
    }
    return anyTaken;
}

bool TouchEventManager::OfferUp(Engine::GameObject* object, const PointerData& data) {
    // A weak reference, because the handlers called below may destroy the object. The loop also
    // ends when the parent of the root comes back null.
    Engine::Ref<Engine::GameObject> current(object);
    while (current) {
        if (ProcessTouches(*current, data)) {
            return true;
        }
        // IsNull is asked again after the handlers have run, since parent() must not be called on
        // a destroyed object.
        if (!bubbleTouch || current.IsNull()) {
            return false;
        }
        current = current->parent();
    }
    return false;
}

bool TouchEventManager::ProcessTouches(Engine::GameObject& object, const PointerData& data) {
    const Engine::Ref<Engine::GameObject> holder(&object);
    bool taken = false;
    // By index and through the weak reference: a press handler may add components or destroy the object.
    for (std::size_t index = 0; holder && index < object.components().size(); ++index) {
        Engine::Component* component = object.components()[index].get();
        auto* touchable = dynamic_cast<ITouchable*>(component);
        if (touchable == nullptr || !touchable->Enabled() || !component->enabled()) {
            continue;
        }
        Deliver(*touchable, data, component);
        // Set without leaving the loop: every enabled touchable on the object gets the press,
        // whatever multipleTouch says, and one whose OnPress threw still counts as a taker.
        taken = true;
    }
    return taken;
}

void TouchEventManager::Deliver(ITouchable& touchable, const PointerData& data, Engine::Object* owner) {
    // The subscriptions are made before OnPress, which may remove them again or destroy the
    // touchable; after that call the touchable is not used any more.
    if (auto* releasable = dynamic_cast<ITouchableAndRelease*>(&touchable)) {
        OnRelease.AddListener(ReleaseListenerOf(*releasable), owner);
    }
    if (auto* dragable = dynamic_cast<IDragable*>(&touchable)) {
        OnDrag.AddListener(DragListenerOf(*dragable), owner);
    }
    // A failing touchable must not end the dispatch routine nor keep the press from the next one.
    try {
        touchable.OnPress(data);
    } catch (const std::exception& failure) {
        Engine::Log::Error("TouchEventManager: OnPress threw: " + std::string(failure.what()));
    } catch (...) {
        Engine::Log::Error("TouchEventManager: OnPress threw an unknown exception");
    }
}

bool TouchEventManager::IsOverUserInterface(int pointerId) const {
    const Engine::EventSystem* system = CurrentSystem();
    // Without an event system no pointer counts as over the interface, and presses go straight to
    // the casts.
    return system != nullptr && system->IsPointerOverGameObject(pointerId);
}

void RegisterTouchEventManager() {
    // Registers the options by name; the run-time state, such as the counts, the flags and the
    // stored positions, is left out.
    Engine::Reflect<TouchEventManager>("TouchEventManager")
        .Base<MonoSingletonBase>()
        .Field("triggerTouchable", &TouchEventManager::triggerTouchable)
        .Field("multipleTouch", &TouchEventManager::multipleTouch)
        .Field("range", &TouchEventManager::range)
        .Field("deadZone", &TouchEventManager::deadZone)
        .Field("bubbleTouch", &TouchEventManager::bubbleTouch)
        .Field("backFace", &TouchEventManager::backFace);
    Engine::RegisterEnum<Range>(
        {{"Dimension_2", Range::Dimension_2}, {"Dimension_3", Range::Dimension_3}, {"Both", Range::Both}});
}

} // namespace Brambleton::Tools
