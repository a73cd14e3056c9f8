/*
 * Takes the element's own size in Awake, then in every Update derives a new size from the parent's
 * current width and that first size. Without either transform, Update leaves the size alone. The
 * arithmetic is in Tools::UISizer.
 */
#include "game/motion/UISizer.hpp"

#include "toolkit/motion/UISizer.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::TovelLauncher::Menu {

void UISizer::Awake() {
    Tools::UISizer::TakeOwnSize(*this, thisTransform, originalSize, ratio);
}

void UISizer::Update() {
    if (!thisTransform || !parentToFit) {
        return;
    }
    thisTransform->SetSizeDelta(Tools::UISizer::SizeToFit(parentToFit->rect().width, originalSize));
}

void RegisterUISizer() {
    Engine::Reflect<UISizer>("UISizer")
        .Base<Engine::Component>()
        .Field("parentToFit", &UISizer::parentToFit)
        .Field("thisTransform", &UISizer::thisTransform)
        .Field("originalSize", &UISizer::originalSize)
        .Field("ratio", &UISizer::ratio);
}

} // namespace Brambleton::TovelLauncher::Menu
