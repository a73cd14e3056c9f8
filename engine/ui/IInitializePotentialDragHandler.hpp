#pragma once
// Heard by the object that would take a drag, as soon as a pointer presses on or under it: before the
// pointer has moved far enough to drag (a scroll view stops its coasting here).

#include "engine/ui/PointerEventData.hpp"

namespace Engine {

class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

} // namespace Engine
