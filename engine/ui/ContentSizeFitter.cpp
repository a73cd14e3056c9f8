/*
 * Being enabled or having its rectangle change only marks the object for a layout rebuild. The
 * size itself is set in SetLayout, one axis per call, from the sizes LayoutSizesOf reports.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/LayoutSizes.hpp"

namespace Engine {

RectTransform* ContentSizeFitter::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void ContentSizeFitter::SetDirty() {
    // A disabled fitter marks nothing; fields changed meanwhile are picked up when OnEnable marks
    // it.
    if (RectTransform* rect = rectTransform(); rect != nullptr && isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = rectTransform();
    // An unconstrained axis keeps whatever size it was given.
    if (fit == FitMode::Unconstrained || rect == nullptr) {
        return;
    }
    const LayoutSizes sizes = LayoutSizesOf(*rect, axis);
    const float size = fit == FitMode::MinSize ? sizes.min : sizes.preferred;
    // An equal size is not written again, so a settled fitter stays quiet: a resize reported back
    // through OnRectTransformDimensionsChange marks yet another rebuild.
    if (rect->rect().size()[axis] != size) {
        rect->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    SetDirty();
}

void ContentSizeFitter::OnEnable() {
    SetDirty();
}

void RegisterContentSizeFitter() {
    Reflect<ContentSizeFitter>("ContentSizeFitter")
        .Base<Component>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit)
        .Method("SetDirty", &ContentSizeFitter::SetDirty);
    RegisterEnum<ContentSizeFitter::FitMode>({
        {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
        {"MinSize", ContentSizeFitter::FitMode::MinSize},
        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize},
    });
}

} // namespace Engine
