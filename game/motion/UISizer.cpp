#include "game/motion/UISizer.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

namespace Brambleton::Nookfinder {

namespace {

const auto registration = Engine::Reflect<UISizer>("UISizer")
                              .Base<Engine::Component>()
                              .Field("parentToFit", &UISizer::parentToFit)
                              .Field("thisTransform", &UISizer::thisTransform)
                              .Field("originalSize", &UISizer::originalSize)
                              .Field("ratio", &UISizer::ratio);

} // namespace

void UISizer::Awake() {
    auto* own = dynamic_cast<Engine::RectTransform*>(transform());
    if (own == nullptr) {
        Engine::Log::Error("UISizer on " + gameObject()->name() + " needs a RectTransform");
        return;
    }
    thisTransform = own;
    originalSize = own->sizeDelta();
    ratio = originalSize.x != 0 ? originalSize.y / originalSize.x : 0;
}

void UISizer::Update() {
    if (!thisTransform || !parentToFit) {
        return;
    }
    const float parentWidth = parentToFit->rect().width;
    if (parentWidth > originalSize.x) {
        thisTransform->SetSizeDelta({parentWidth, originalSize.y * parentWidth / originalSize.x});
    } else {
        thisTransform->SetSizeDelta(originalSize);
    }
}

} // namespace Brambleton::Nookfinder
