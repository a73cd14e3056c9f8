#pragma once
// A selectable that raises onClick when a pointer is pressed and released on it without dragging.

#include "engine/data/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace Engine
