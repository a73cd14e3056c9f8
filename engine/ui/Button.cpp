/*
 * Passes a pointer click on to onClick only while the button is active, enabled and interactable.
 */
#include "engine/ui/Button.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {
namespace {

const auto registration = Reflect<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick);

} // namespace

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

} // namespace Engine
