/*
 * Resizes a rectangle to a fixed proportion whenever it is enabled or its dimensions change.
 * Because Fit stretches the anchors over the parent, a resized parent also changes this rectangle,
 * and that notification leads back into Fit.
 */
#include "engine/ui/ProportionFitter.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"

#include <algorithm>

namespace Engine {

void ProportionFitter::OnRectTransformDimensionsChange() {
    Fit();
}

void ProportionFitter::OnEnable() {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(aspectRatio > 0.0f)) {
        Log::Error("the aspect ratio of " + gameObject()->name() + " must be above 0");
    }
    Fit();
}

void ProportionFitter::Fit() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    const RectTransform* parent = own != nullptr ? own->parentRect() : nullptr;
    if (parent == nullptr || !(aspectRatio > 0.0f)) {
        return;
    }
    const Vector2 room = parent->rect().size();
    // In a parent of 200 by 100 with a ratio of 1, enveloping takes the larger width, 200, and
    // gives 200 by 200; fitting takes 100 and gives 100 by 100.
    const float width = aspectMode == AspectMode::EnvelopeParent ? std::max(room.x, room.y * aspectRatio)
                                                                 : std::min(room.x, room.y * aspectRatio);
    const Vector2 size{width, width / aspectRatio};
    // Setting what is already set would lay the rectangle out again, and tell this listener again.
    if (own->anchorMin() != Vector2{0, 0}) {
        own->SetAnchorMin({0, 0});
    }
    if (own->anchorMax() != Vector2{1, 1}) {
        own->SetAnchorMax({1, 1});
    }
    if (own->anchoredPosition() != Vector2{0, 0}) {
        own->SetAnchoredPosition({0, 0});
    }
    // With stretched anchors the size delta is the difference from the parent: (0, 100) when
    // enveloping in that example.
    if (own->sizeDelta() != size - room) {
        own->SetSizeDelta(size - room);
    }
}

void RegisterProportionFitter() {
    Reflect<ProportionFitter>("ProportionFitter")
        .Base<Component>()
        .Field("aspectMode", &ProportionFitter::aspectMode)
        .Field("aspectRatio", &ProportionFitter::aspectRatio);
    RegisterEnum<ProportionFitter::AspectMode>({
        {"FitInParent", ProportionFitter::AspectMode::FitInParent},
        {"EnvelopeParent", ProportionFitter::AspectMode::EnvelopeParent},
    });
}

} // namespace Engine
