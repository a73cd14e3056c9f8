#pragma once
// The base of interactive elements: it follows the pointer (inside, pressed) and the selection, and
// shows its state by tinting its target graphic or by setting triggers on the Animator beside it.
// Non-interactable (itself or through a CanvasGroup above) it shows the disabled state.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/AnimationTriggers.hpp"
#include "engine/ui/ColorBlock.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, Animation };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    AnimationTriggers animationTriggers;
    // The graphic the tints apply to; the Graphic on the same object when not set.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself, and every canvas group above allows it.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    SelectionState currentSelectionState() const;

    void Awake() override;
    void OnEnable() override;
    // Follows interactability changes made through canvas groups.
    void Update() override;
    void OnDisable() override;

private:
    void ShowState(bool instant);
    void Tint(Color color, bool instant);
    void Trigger(const std::string& trigger);

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
};

} // namespace Engine
