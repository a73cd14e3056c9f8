/*
 * Each frame Update serves either the touches or the mouse, never both. For each pointer,
 * PointerFor finds its entry, RaycastTopmost the object under it, and Track stores both position
 * and hit before Press, Release, EnterAndExit and Drag act on them. What must last between frames
 * (press, drag, hover) lives in the pointer's PointerEventData, which the handlers also receive.
 * Events reach components through Execute, and HandlerAbove picks the object for those that climb
 * to an ancestor.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/HookGuard.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/IInitializePotentialDragHandler.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Set by OnEnable and cleared by OnDisable; a system that is not the current one does nothing in
// Update.
EventSystem* currentSystem = nullptr;

template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components()) {
        // Disabled components do not count, so HandlerAbove passes over an object whose handlers
        // are all switched off and goes on to its parent.
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Calls every enabled handler on the object; by index, since a handler may add components.
template <typename Handler, typename Call>
void Execute(GameObject* object, const char* name, Call call) {
    if (object == nullptr) {
        return;
    }
    // The count is read again each round, so a component added by one handler still receives this
    // same event.
    for (std::size_t index = 0; index < object->components().size(); ++index) {
        Component* component = object->components()[index].get();
        if (auto* handler = dynamic_cast<Handler*>(component);
            handler != nullptr && component->isActiveAndEnabled()) {
            GuardedCall(*component, name, [&] { call(*handler); });
        }
    }
}

// The object itself or its nearest ancestor with a handler of this kind.
template <typename Handler>
GameObject* HandlerAbove(GameObject* object) {
    for (GameObject* step = object; step != nullptr; step = step->parent()) {
        if (HasHandler<Handler>(*step)) {
            return step;
        }
    }
    return nullptr;
}

// Takes a's chain from the bottom up and returns the first object also found in b's chain, so the
// result is the deepest shared one. An object counts as its own ancestor: for a panel and a button
// inside it, the answer is the panel. Null when the two share no root.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    for (GameObject* left = a; left != nullptr; left = left->parent()) {
        for (GameObject* right = b; right != nullptr; right = right->parent()) {
            if (left == right) {
                return left;
            }
        }
    }
    return nullptr;
}

void SendExit(GameObject* object, PointerEventData& data) {
    Execute<IPointerExitHandler>(object, "OnPointerExit",
                                 [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
}

} // namespace

EventSystem* EventSystem::current() {
    if (currentSystem != nullptr || !SceneManager::HasCurrent() ||
        SceneManager::Current().GetActiveScene() == nullptr) {
        return currentSystem;
    }
    // Adding the component runs OnEnable, which fills currentSystem; that is why it is read again
    // below.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    return currentSystem;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Negative ids mean the mouse. Others are finger ids, looked up by value since a finger's id
    // need not equal its index; a finger not touching now gives false.
    if (pointerId < 0) {
        return RaycastTopmost(Input::mousePosition()) != nullptr;
    }
    for (int index = 0; index < Input::touchCount(); ++index) {
        if (const Touch touch = Input::GetTouch(index); touch.fingerId == pointerId) {
            return RaycastTopmost(touch.position) != nullptr;
        }
    }
    return false;
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) const {
    // Collected for each query: handlers run between queries and may change the interface.
    LayoutRebuilder::RebuildPending();
    CollectGraphics(graphics_);
    // Walked from the back, so the last collected graphic that accepts the point wins. Graphics
    // that refuse it let the search fall through to those beneath.
    for (auto entry = graphics_.rbegin(); entry != graphics_.rend(); ++entry) {
        if (entry->blocksRaycasts && entry->graphic->raycastTarget && entry->graphic->Raycast(screenPoint)) {
            return entry->graphic->gameObject();
        }
    }
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* previous = selected_.get();
    if (previous == selected) {
        return;
    }
    // Stored before the handlers run, so they already see the new selection, and a handler that
    // selects the same object again returns at once. Either object may be null, in which case
    // Execute skips its event.
    selected_ = selected;
    Execute<IDeselectHandler>(previous, "OnDeselect",
                              [](IDeselectHandler& handler) { handler.OnDeselect(); });
    Execute<ISelectHandler>(selected, "OnSelect", [](ISelectHandler& handler) { handler.OnSelect(); });
}

void EventSystem::OnEnable() {
    if (currentSystem != nullptr && currentSystem != this) {
        Log::Warning("a second event system on " + gameObject()->name() + " is ignored");
        return;
    }
    currentSystem = this;
}

void EventSystem::OnDisable() {
    if (currentSystem == this) {
        currentSystem = nullptr;
    }
    pointers_.clear();
}

void EventSystem::Update() {
    if (currentSystem != this) {
        return;
    }
    if (Input::touchCount() > 0) {
        // Ends a mouse press or hover first, so that the same gesture is not reported by both the
        // mouse and a finger.
        ReleaseMouse();
        ProcessTouches();
    } else {
        ProcessMouse();
    }
}

// A new entry starts at the current position, which makes its first delta zero instead of a jump
// from the origin. The reference points into a vector and holds only until an entry is added or
// removed.
EventSystem::Pointer& EventSystem::PointerFor(int pointerId, Vector2 position) {
    const auto found = std::find_if(pointers_.begin(), pointers_.end(), [pointerId](const Pointer& pointer) {
        return pointer.data.pointerId == pointerId;
    });
    if (found != pointers_.end()) {
        return *found;
    }
    Pointer& added = pointers_.emplace_back();
    added.data.pointerId = pointerId;
    added.data.position = position;
    return added;
}

void EventSystem::Track(Pointer& pointer, Vector2 position, GameObject* over) {
    PointerEventData& data = pointer.data;
    // The delta needs the old position, so it comes before the overwrite: from (100, 50) to (104,
    // 47) it is (4, -3).
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = {over, position};
}

void EventSystem::ProcessTouches() {
    for (int index = 0; index < Input::touchCount(); ++index) {
        const Touch touch = Input::GetTouch(index);
        Pointer& pointer = PointerFor(touch.fingerId, touch.position);
        GameObject* over = RaycastTopmost(touch.position);
        Track(pointer, touch.position, over);
        if (touch.phase == TouchPhase::Began) {
            Press(pointer, over);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // Released while still over its object, so a tap can click; only afterwards does the
            // finger leave.
            Release(pointer, over);
            // A lifted finger is over nothing.
            EnterAndExit(pointer.data, nullptr);
            const int finger = touch.fingerId;
            // Without this, a later touch reusing the finger id would inherit the old position and
            // measure its first delta from there.
            std::erase_if(pointers_,
                          [finger](const Pointer& entry) { return entry.data.pointerId == finger; });
            continue;
        }
        EnterAndExit(pointer.data, over);
        Drag(pointer);
    }
    touchMousePosition_ = Input::mousePosition();
    mouseFollowsTouch_ = true;
}

void EventSystem::ProcessMouse() {
    const Vector2 position = Input::mousePosition();
    if (mouseFollowsTouch_) {
        // If touches left the mouse at (300, 200), frames with it still there and no new press are
        // skipped, so nothing lights up as hovered where the finger was lifted.
        if (position == touchMousePosition_ && !Input::GetMouseButtonDown(0)) {
            return;
        }
        mouseFollowsTouch_ = false;
    }
    Pointer& pointer = PointerFor(-1, position);
    GameObject* over = RaycastTopmost(position);
    Track(pointer, position, over);
    // Press comes before release, so a button that goes down and up within one frame still makes a
    // click.
    if (Input::GetMouseButtonDown(0)) {
        Press(pointer, over);
    }
    if (Input::GetMouseButtonUp(0)) {
        Release(pointer, over);
    }
    EnterAndExit(pointer.data, over);
    if (Input::GetMouseButton(0)) {
        Drag(pointer);
    }
}

void EventSystem::ReleaseMouse() {
    const auto mouse = std::find_if(pointers_.begin(), pointers_.end(),
                                    [](const Pointer& pointer) { return pointer.data.pointerId < 0; });
    if (mouse == pointers_.end()) {
        return;
    }
    // With nothing under the pointer, the pressed object gets its up event and a running drag its
    // end, but no click can follow.
    Release(*mouse, nullptr);
    EnterAndExit(mouse->data, nullptr);
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.data.pointerId < 0; });
}

void EventSystem::Press(Pointer& pointer, GameObject* over) {
    PointerEventData& data = pointer.data;
    data.eligibleForClick = true;
    // Drag stops on a zero delta, so the movement that led up to the press is not reported as
    // dragging.
    data.delta = {};
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    pointer.movedBeyondThreshold = false;

    // Pressing anything that cannot take the selection drops it.
    if (HandlerAbove<ISelectHandler>(over) != selected_.get()) {
        // This only clears the selection; the pressed object is not selected here.
        SetSelectedGameObject(nullptr);
    }
    // Enter precedes down, so a finger, which never hovered beforehand, enters an object before
    // pressing it.
    EnterAndExit(data, over);

    GameObject* pressed = HandlerAbove<IPointerDownHandler>(over);
    Execute<IPointerDownHandler>(pressed, "OnPointerDown",
                                 [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    // An object that only handles clicks still has to be remembered as pressed, or Release could
    // not match it.
    if (pressed == nullptr) {
        pressed = HandlerAbove<IPointerClickHandler>(over);
    }
    // Recorded after the down event, so OnPointerDown handlers do not yet find this press here.
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Searched for separately from the press: a press on a button inside a scroll view can name
    // the button as pressed and the scroll view as the one to drag.
    data.pointerDrag = HandlerAbove<IDragHandler>(over);
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(), "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(Pointer& pointer, GameObject* over) {
    PointerEventData& data = pointer.data;
    GameObject* pressed = data.pointerPress.get();
    Execute<IPointerUpHandler>(pressed, "OnPointerUp",
                               [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // A click needs the release to resolve to the same object as the press, with no move past the
    // drag threshold in between.
    if (pressed != nullptr && data.eligibleForClick && HandlerAbove<IPointerClickHandler>(over) == pressed) {
        Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                      [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The press is already cleared when OnEndDrag runs, while pointerDrag and dragging are still
    // set.
    if (data.dragging) {
        Execute<IEndDragHandler>(data.pointerDrag.get(), "OnEndDrag",
                                 [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths are compared, which saves a root. With the default 10, a move of (6, 8)
    // gives 36 + 64 = 100 and passes; (6, 7) gives 85 and does not. Once passed, it stays passed
    // until the next press, even if the pointer comes back.
    if (!pointer.movedBeyondThreshold &&
        (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold) {
        pointer.movedBeyondThreshold = true;
        // The click is lost even when there is nothing to drag.
        data.eligibleForClick = false;
        if (GameObject* dragged = data.pointerDrag.get()) {
            Execute<IBeginDragHandler>(dragged, "OnBeginDrag",
                                       [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging || data.delta == Vector2::zero()) {
        return;
    }
    // A drag taken by another object (a scroll view around a button) ends the press.
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        Execute<IPointerUpHandler>(data.pointerPress.get(), "OnPointerUp",
                                   [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        // Cleared so that Release sends no second up event; on later frames of the drag the null
        // press makes the send above do nothing.
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(data.pointerDrag.get(), "OnDrag",
                          [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::EnterAndExit(PointerEventData& data, GameObject* entered) {
    GameObject* previous = data.pointerEnter.get();
    // With no previous object there is no parent chain to walk, so the hovered list tells who is
    // still owed an exit.
    if (entered == nullptr || previous == nullptr) {
        for (const Ref<GameObject>& hovered : data.hovered) {
            SendExit(hovered.get(), data);
        }
        data.hovered.clear();
        data.pointerEnter = nullptr;
        if (entered == nullptr) {
            return;
        }
    }
    if (previous == entered) {
        return;
    }
    // Moving from button A to button B in one panel exits A and enters B; the panel is shared and
    // hears nothing. With no previous object nothing is shared, and the whole chain up to the root
    // is entered.
    GameObject* shared = CommonAncestor(previous, entered);
    for (GameObject* step = previous; step != nullptr && step != shared; step = step->parent()) {
        SendExit(step, data);
        // Removed as it is exited, so that clearing the list later does not send it a second exit.
        std::erase_if(data.hovered, [step](const Ref<GameObject>& hovered) { return hovered.get() == step; });
    }
    // Changed between the two walks: exit handlers still see the old object, enter handlers the
    // new one.
    data.pointerEnter = entered;
    for (GameObject* step = entered; step != nullptr && step != shared; step = step->parent()) {
        Execute<IPointerEnterHandler>(step, "OnPointerEnter",
                                      [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        data.hovered.push_back(step);
    }
}

void RegisterEventSystem() {
    Reflect<EventSystem>("EventSystem")
        .Base<Component>()
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

} // namespace Engine
