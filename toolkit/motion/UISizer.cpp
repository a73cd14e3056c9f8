/*
 * Records the element's size once in Awake, then sets its size each frame from that record and the
 * parent's current width. The two static helpers work only on their arguments, so other components
 * can use them without a UISizer.
 */
#include "toolkit/motion/UISizer.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

Engine::Vector2 UISizer::SizeToFit(float parentWidth, Engine::Vector2 originalSize) {
    // An original of 200 x 100 in a parent 300 wide becomes 300 x 150 (100 * 300 / 200); in a
    // parent 150 wide it stays 200 x 100.
    if (parentWidth > originalSize.x) {
        return {parentWidth, originalSize.y * parentWidth / originalSize.x};
    }
    return originalSize;
}

bool UISizer::TakeOwnSize(Engine::Component& sizer, Engine::Ref<Engine::RectTransform>& thisTransform,
                          Engine::Vector2& originalSize, float& ratio) {
    auto* own = dynamic_cast<Engine::RectTransform*>(sizer.transform());
    // On failure the output arguments are left as they were.
    if (own == nullptr) {
        Engine::Log::Error("UISizer on " + sizer.gameObject()->name() + " needs a RectTransform");
        return false;
    }
    thisTransform = own;
    originalSize = own->sizeDelta();
    ratio = originalSize.x != 0 ? originalSize.y / originalSize.x : 0;
    return true;
}

void UISizer::Awake() {
    TakeOwnSize(*this, thisTransform, originalSize, ratio);
}

void UISizer::Update() {
    if (!thisTransform || !parentToFit) {
        return;
    }
    // Computed from the original size, not the current one, so the element narrows again when its
    // parent does.
    _tempSize = SizeToFit(parentToFit->rect().width, originalSize);
    thisTransform->SetSizeDelta(_tempSize);
}

void RegisterUISizer() {
    Engine::Reflect<UISizer>("Tools.UISizer")
        .Base<Engine::Component>()
        .Field("parentToFit", &UISizer::parentToFit)
        .Field("thisTransform", &UISizer::thisTransform)
        .Field("originalSize", &UISizer::originalSize)
        .Field("ratio", &UISizer::ratio)
        .Field("_tempSize", &UISizer::_tempSize);
}

} // namespace Brambleton::Tools
