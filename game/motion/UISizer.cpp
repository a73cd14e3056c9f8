#include "game/motion/UISizer.hpp"

#include "toolkit/motion/UISizer.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::TovelLauncher::Menu {

namespace {

const auto registration = Engine::Reflect<UISizer>("UISizer")
                              .Base<Engine::Component>()
                              .Field("parentToFit", &UISizer::parentToFit)
                              .Field("thisTransform", &UISizer::thisTransform)
                              .Field("originalSize", &UISizer::originalSize)
                              .Field("ratio", &UISizer::ratio);

} // namespace

void UISizer::Awake() {
    Tools::UISizer::TakeOwnSize(*this, thisTransform, originalSize, ratio);
}

void UISizer::Update() {
    if (!thisTransform || !parentToFit) {
        return;
    }
    thisTransform->SetSizeDelta(Tools::UISizer::SizeToFit(parentToFit->rect().width, originalSize));
}

} // namespace Brambleton::TovelLauncher::Menu
