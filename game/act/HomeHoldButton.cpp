/*
 * Times a press with the Hold routine, which pointer down starts and pointer up or exit stops
 * through Release. They share the handle `holding`, which is empty when no press is being timed.
 */
#include "game/act/HomeHoldButton.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"

#include <algorithm>

namespace Brambleton::Nookfinder {

void HomeHoldButton::OnEnable() {
    ShowProgress(0);
}

void HomeHoldButton::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    // Ends a hold still running, so a second pointer down cannot leave two of them counting.
    Release();
    holding = StartCoroutine(Hold());
}

void HomeHoldButton::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    Release();
}

void HomeHoldButton::OnPointerExit(Engine::PointerEventData& /*eventData*/) {
    Release();
}

Engine::Routine HomeHoldButton::Hold() {
    float held = 0;
    // A holdSeconds of 0 skips the loop, and with it the division, and raises onHeld at once.
    while (held < holdSeconds) {
        ShowProgress(held / holdSeconds);
        co_await Engine::NextFrame{};
        // Unscaled time keeps the hold counting while the game's time scale is 0.
        held += Engine::Time::unscaledDeltaTime();
    }
    ShowProgress(1);
    // Cleared before the event, so a handler that leads to Release finds no hold to stop.
    holding = {};
    onHeld.Invoke();
}

void HomeHoldButton::Release() {
    if (holding.IsRunning()) {
        StopCoroutine(holding);
    }
    holding = {};
    ShowProgress(0);
}

void HomeHoldButton::ShowProgress(float amount) const {
    if (Engine::Image* image = fill.get()) {
        image->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
    }
}

void RegisterHomeHoldButton() {
    Engine::Reflect<HomeHoldButton>("HomeHoldButton")
        .Base<Engine::Component>()
        .Field("holdSeconds", &HomeHoldButton::holdSeconds)
        .Field("fill", &HomeHoldButton::fill)
        .Field("onHeld", &HomeHoldButton::onHeld);
}

} // namespace Brambleton::Nookfinder
