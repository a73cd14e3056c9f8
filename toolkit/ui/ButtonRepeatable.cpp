/*
 * Extends the engine's button with a delayed press, press on hover, and drags handed on to an
 * enclosing drag handler. Start finds that container. OnPointerDown fires at once without a
 * container or with a negative delay; otherwise DelayedPress fires later, if the press still holds
 * and no drag has begun. OnBeginDrag decides who owns a drag, and the flags it sets steer the
 * other pointer handlers until OnEndDrag clears them.
 */
#include "toolkit/ui/ButtonRepeatable.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {
namespace {
using Self = ButtonRepeatable;
} // namespace

void ButtonRepeatable::Start() {
    Engine::Button::Start();
    // The search starts at the parent, so a drag handler on the button's own object is not taken
    // for the container.
    const Engine::GameObject* parent = gameObject()->parent();
    Engine::IDragHandler* found =
        parent != nullptr ? parent->GetComponentInParent<Engine::IDragHandler>() : nullptr;
    container = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(found));
}

Engine::IDragHandler* ButtonRepeatable::Container() const {
    return dynamic_cast<Engine::IDragHandler*>(container.get());
}

void ButtonRepeatable::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    pointerID = eventData.pointerId;
    pressed = true;
    timerDone = false;
    Engine::Button::OnPointerDown(eventData);
    if (Container() != nullptr && delay >= 0) {
        // A new press restarts the wait, so an earlier one cannot fire in its place.
        if (lastTimer.IsRunning()) {
            StopCoroutine(lastTimer);
        }
        lastTimer = StartCoroutine(DelayedPress());
        return;
    }
    onPointerDown.Invoke();
}

Engine::Routine ButtonRepeatable::DelayedPress() {
    co_await Engine::WaitForSeconds{delay};
    // With a delay of 0.3, a release after 0.2 has cleared pressed and nothing fires; a drag begun
    // in that time, by either owner, also cancels it.
    if (pressed && !buttonDrag && !dragContainer) {
        // From here OnBeginDrag ignores the pointer until the next press resets the flag, so
        // onBeginDrag is not raised a second time for this press.
        timerDone = true;
        onPointerDown.Invoke();
        onBeginDrag.Invoke();
        Engine::PointerEventData none;
        none.pointerId = pointerID;
        OnEndDrag(none);
    }
    lastTimer = {};
}

void ButtonRepeatable::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!IsInteractable() || timerDone) {
        return;
    }
    if (isMoveDrag && isMoveDrag(eventData)) {
        buttonDrag = true;
        pointerID = eventData.pointerId;
        onBeginDrag.Invoke();
        return;
    }
    // Set even when there is no container or it takes no begin event, so such a drag still
    // suppresses the click.
    dragContainer = true;
    if (auto* begin = dynamic_cast<Engine::IBeginDragHandler*>(container.get())) {
        begin->OnBeginDrag(eventData);
    }
}

void ButtonRepeatable::OnDrag(Engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    if (Engine::IDragHandler* drag = dragContainer ? Container() : nullptr) {
        drag->OnDrag(eventData);
    }
}

void ButtonRepeatable::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    if (auto* end = dragContainer ? dynamic_cast<Engine::IEndDragHandler*>(container.get()) : nullptr) {
        end->OnEndDrag(eventData);
    }
    // Cleared only after the forward above, which needs it to choose the target.
    dragContainer = false;
    buttonDrag = false;
}

void ButtonRepeatable::OnPointerClick(Engine::PointerEventData& eventData) {
    // Holds back the click of a drag given to the container, provided the click arrives before
    // OnEndDrag clears the flag.
    if (IsInteractable() && !dragContainer) {
        Engine::Button::OnPointerClick(eventData);
    }
}

void ButtonRepeatable::OnPointerEnter(Engine::PointerEventData& eventData) {
    if (!IsInteractable() || dragContainer) {
        return;
    }
    Engine::Button::OnPointerEnter(eventData);
    if (hoverIsPress) {
        OnPointerDown(eventData);
    }
}

void ButtonRepeatable::OnPointerExit(Engine::PointerEventData& eventData) {
    if (!IsInteractable() || dragContainer) {
        return;
    }
    Engine::Button::OnPointerExit(eventData);
    onPointerExit.Invoke();
    if (unhoverIsRelease) {
        OnPointerUp(eventData);
    }
}

void ButtonRepeatable::OnPointerUp(Engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    Engine::Button::OnPointerUp(eventData);
    onPointerUp.Invoke();
    // A pending DelayedPress is not stopped here; it runs out, sees this flag down and fires
    // nothing.
    pressed = false;
}

void RegisterButtonRepeatable() {
    Engine::Reflect<Self>("ButtonRepeatable")
        .Base<Engine::Button>()
        .Field("onPointerDown", &Self::onPointerDown)
        .Field("onPointerUp", &Self::onPointerUp)
        .Field("onPointerExit", &Self::onPointerExit)
        .Field("onBeginDrag", &Self::onBeginDrag)
        .Field("hoverIsPress", &Self::hoverIsPress)
        .Field("unhoverIsRelease", &Self::unhoverIsRelease)
        .Field("delay", &Self::delay);
}

} // namespace Brambleton::Tools
