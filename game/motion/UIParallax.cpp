/*
 * Turns changes of an input channel into a drift of the element's anchored position. InputAxis
 * keeps the last two samples, and LateUpdate adds their difference to the running drift and
 * applies it from originPos. Without a RectTransform, Awake leaves refTransform unset and
 * LateUpdate does nothing.
 */
#include "game/motion/UIParallax.hpp"

#include "toolkit/camera/InputExtensions.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

namespace Brambleton::TovelLauncher::Menu {

void UIParallax::InputAxis(Engine::Vector3 input) {
    lastInput = inputAxis;
    inputAxis = {input.x, input.y};
}

void UIParallax::Awake() {
    auto* own = dynamic_cast<Engine::RectTransform*>(transform());
    if (own == nullptr) {
        Engine::Log::Error("UIParallax on " + gameObject()->name() + " needs a RectTransform");
        return;
    }
    refTransform = own;
    originPos = own->anchoredPosition();
    inputDestination = {};
    Tools::InputExtensions::Initialize(*this);
}

void UIParallax::OnDestroy() {
    Tools::InputExtensions::Remove(*this);
}

void UIParallax::LateUpdate() {
    if (!refTransform) {
        return;
    }
    // With offsetFactor 2 and radius 10, input going from 1 to 4 adds 6, and the drift stops at
    // length 20.
    inputDestination = Engine::Vector2::ClampMagnitude(
        inputDestination + (inputAxis - lastInput) * offsetFactor, offsetFactor * radius);
    refTransform->SetAnchoredPosition(originPos + inputDestination);
}

void RegisterUIParallax() {
    Engine::Reflect<UIParallax>("UIParallax")
        .Base<Engine::Component>()
        .Field("target", &UIParallax::target)
        .Field("offsetFactor", &UIParallax::offsetFactor)
        .Field("radius", &UIParallax::radius);
}

} // namespace Brambleton::TovelLauncher::Menu
