#pragma once
// Sizes its own rectangle to what its content asks for (the layout group or LayoutElement beside it),
// so that, say, a scroll view's content grows with its cards. Changing a field from code takes effect
// after SetDirty().

#include "engine/scene/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

class ContentSizeFitter : public Component, public IRectTransformListener {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    RectTransform* rectTransform() const;
    void SetDirty();
    // Sets its size along an axis (0 horizontal, 1 vertical) from the last measurement of its content.
    void SetLayout(int axis);

    void OnRectTransformDimensionsChange() override;

protected:
    void OnEnable() override;
};

} // namespace Engine
