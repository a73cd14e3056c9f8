/*
 * Passes a pointer click on to onClick if the button is active, enabled and interactable at that
 * moment.
 */
#include "engine/ui/Button.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

void RegisterButton() {
    Reflect<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick);
}

} // namespace Engine
