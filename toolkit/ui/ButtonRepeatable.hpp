#pragma once
// A button inside a scroll view that tells a press from the start of a scroll: inside a drag receiver
// (its container), a press counts only after `delay` seconds without a drag (0.1 s by default), and a drag
// that starts before then scrolls the container instead. Outside one, or with a negative delay, a press
// counts at once. `isMoveDrag` may claim a drag for the button itself.

#include "engine/data/Event.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventInterfaces.hpp"

#include <functional>

namespace Brambleton::Tools {

class ButtonRepeatable : public Engine::Button,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    Engine::Event<> onPointerDown;
    Engine::Event<> onPointerUp;
    Engine::Event<> onPointerExit;
    Engine::Event<> onBeginDrag;
    bool hoverIsPress = false;
    bool unhoverIsRelease = false;
    float delay = 0.1f;
    // Whether a drag moves the button itself rather than scrolling the container; none: it scrolls.
    std::function<bool(const Engine::PointerEventData&)> isMoveDrag;

    int PointerID() const { return pointerID; }
    bool Pressed() const { return pressed; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    Engine::Routine DelayedPress();
    // The nearest drag receiver among the parent and its ancestors.
    Engine::IDragHandler* Container() const;

    int pointerID = 0;
    bool pressed = false;
    bool timerDone = false;
    bool dragContainer = false;
    bool buttonDrag = false;
    Engine::RoutineHandle lastTimer;
    Engine::Ref<Engine::Component> container;
};

} // namespace Brambleton::Tools
