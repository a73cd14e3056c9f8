/*
 * Tracks pointer and selection flags for a control and shows the resulting state as a colour tint
 * or an animator trigger. Each event changes a flag and calls ShowState, which derives the state
 * from all the flags, stores it in shown_ and passes it to Tint or Trigger. Update compares shown_
 * with the current state to catch changes that came without an event. Enabling shows the state at
 * once, and disabling returns the look to normal.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

bool HasParameter(const Animator& animator, const std::string& name) {
    const auto& parameters = animator.parameters();
    return std::any_of(
        parameters.begin(), parameters.end(),
        [&name](const AnimatorControllerParameter& parameter) { return parameter.name == name; });
}

} // namespace

// While disabled only the flag changes; OnEnable shows the outcome later.
void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (isActiveAndEnabled()) {
        ShowState(false);
    }
}

// A canvas group can forbid interaction even when the control's own flag allows it.
bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() != nullptr && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        if (EventSystem* events = EventSystem::current()) {
            events->SetSelectedGameObject(gameObject());
        }
    }
    // Recorded even when the control is not interactable: the state stays Disabled, but turns to
    // Pressed if interaction is allowed while the pointer is still down.
    pointerDown_ = true;
    ShowState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ShowState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ShowState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ShowState(false);
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    ShowState(false);
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    ShowState(false);
}

// The order of the checks is the priority: Disabled, Pressed, Selected, Highlighted, Normal. A
// selected control therefore does not show the highlight, and a pressed one stays Pressed when the
// pointer slides off, until OnPointerUp.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown_) {
        return SelectionState::Pressed;
    }
    if (hasSelection_) {
        return SelectionState::Selected;
    }
    return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Awake() {
    // A graphic that was assigned is kept; otherwise the one on this object is used.
    if (targetGraphic.IsNull()) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    // Disabling dropped the selection state; the next press or deselection brings it back in step.
    hasSelection_ = false;
    pointerDown_ = false;
    ShowState(true);
}

void Selectable::Update() {
    // A canvas group's change, for instance, reaches this control only through this comparison.
    if (currentSelectionState() != shown_) {
        ShowState(false);
    }
}

void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    if (transition == Transition::ColorTint) {
        Tint(Color::white(), true);
    } else if (transition == Transition::Animation) {
        Trigger(animationTriggers.normalTrigger);
    }
    // Set directly, since currentSelectionState could still answer Disabled here.
    shown_ = SelectionState::Normal;
}

void Selectable::ShowState(bool instant) {
    // Stored even when the transition is None, or Update would find a difference in every frame.
    shown_ = currentSelectionState();
    if (transition == Transition::ColorTint) {
        // Indexed by the state's numeric value, so this order and that of the triggers below must
        // match SelectionState: Pressed, for example, is index 2.
        const std::array<Color, 5> tints{colors.normalColor, colors.highlightedColor, colors.pressedColor,
                                         colors.selectedColor, colors.disabledColor};
        Tint(tints[static_cast<std::size_t>(shown_)], instant);
    } else if (transition == Transition::Animation) {
        const std::array<const std::string*, 5> triggers{
            &animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
            &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
            &animationTriggers.disabledTrigger};
        // The instant flag has no effect on this path.
        Trigger(*triggers[static_cast<std::size_t>(shown_)]);
    }
}

void Selectable::Tint(Color color, bool instant) {
    if (Graphic* graphic = targetGraphic.get()) {
        graphic->CrossFadeColor(color * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true,
                                true);
    }
}

// Does nothing without an active animator or with an empty name.
void Selectable::Trigger(const std::string& trigger) {
    Animator* animator = GetComponent<Animator>();
    if (animator == nullptr || !animator->isActiveAndEnabled() || trigger.empty()) {
        return;
    }
    // Only the triggers the controller has: a button's controller need not use every state.
    for (const std::string* name : {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                                    &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
                                    &animationTriggers.disabledTrigger}) {
        // Clearing all five first keeps a trigger still pending from an earlier state from firing
        // after the new one. This happens even if the controller lacks the requested trigger, in
        // which case none is set.
        if (HasParameter(*animator, *name)) {
            animator->ResetTrigger(*name);
        }
    }
    if (HasParameter(*animator, trigger)) {
        animator->SetTrigger(trigger);
    }
}

void RegisterSelectable() {
    Reflect<Selectable>("Selectable")
        .Base<Component>()
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("animationTriggers", &Selectable::animationTriggers)
        .Field("targetGraphic", &Selectable::targetGraphic);
    RegisterEnum<Selectable::Transition>({{"None", Selectable::Transition::None},
                                          {"ColorTint", Selectable::Transition::ColorTint},
                                          {"Animation", Selectable::Transition::Animation}});
}

} // namespace Engine
