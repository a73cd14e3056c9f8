/*
 * Adds events and a dragging flag to the scroll view's drag callbacks. When shouldDrag is cleared
 * during a drag, the next OnDrag calls OnEndDrag itself, which lowers the flag; an end that
 * arrives with the flag already down is what sets shouldDrag again.
 */
#include "toolkit/ui/CustomScroller.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Self = CustomScroller;
} // namespace

void CustomScroller::OnBeginDrag(Engine::PointerEventData& eventData) {
    Engine::ScrollRect::OnBeginDrag(eventData);
    onDragBegin.Invoke();
    dragging = true;
}

void CustomScroller::OnDrag(Engine::PointerEventData& eventData) {
    if (shouldDrag) {
        Engine::ScrollRect::OnDrag(eventData);
        onDrag.Invoke();
    } else if (dragging) {
        OnEndDrag(eventData);
        // Ending the drag alone could leave the content coasting.
        StopMovement();
    }
}

void CustomScroller::OnEndDrag(Engine::PointerEventData& eventData) {
    // At the early end the flag is still up, so shouldDrag stays false and further moves of the
    // same drag neither scroll nor end it again.
    if (!dragging) {
        shouldDrag = true;
    }
    dragging = false;
    Engine::ScrollRect::OnEndDrag(eventData);
    onDragEnd.Invoke();
}

void CustomScroller::OnPointerEnter(Engine::PointerEventData& /*eventData*/) {
    if (dragging && onEnter) {
        onEnter();
    }
}

void CustomScroller::OnPointerExit(Engine::PointerEventData& /*eventData*/) {
    if (dragging && onExit) {
        onExit();
    }
}

void CustomScroller::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    onPointerDown.Invoke();
}

void CustomScroller::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    onPointerUp.Invoke();
}

void RegisterCustomScroller() {
    Engine::Reflect<Self>("CustomScroller")
        .Base<Engine::ScrollRect>()
        .Field("onDrag", &Self::onDrag)
        .Field("onDragBegin", &Self::onDragBegin)
        .Field("onDragEnd", &Self::onDragEnd)
        .Field("onPointerDown", &Self::onPointerDown)
        .Field("onPointerUp", &Self::onPointerUp)
        .Field("shouldDrag", &Self::shouldDrag);
}

} // namespace Brambleton::Tools
