#pragma once
// A scroll view that reports its drags and pointer events and can cut a drag short: clearing `shouldDrag`
// during a drag ends it at the next move and stops the scrolling; the next end of a drag re-arms it.

#include "engine/data/Event.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <functional>

namespace Brambleton::Tools {

class CustomScroller : public Engine::ScrollRect,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
public:
    Engine::Event<> onDrag;
    Engine::Event<> onDragBegin;
    Engine::Event<> onDragEnd;
    Engine::Event<> onPointerDown;
    Engine::Event<> onPointerUp;
    bool shouldDrag = true;
    // Called on enter and leave while dragging; set from code.
    std::function<void()> onEnter;
    std::function<void()> onExit;

    bool Dragging() const { return dragging; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    bool dragging = false;
};

} // namespace Brambleton::Tools
