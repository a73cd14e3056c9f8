#pragma once
// Keeps its own rectangle at one proportion, centred on its parent's: as large as fits inside the parent,
// or as small as covers it whole (a background that fills any screen shape without being stretched).
// It sets its anchors to the parent's corners and its size beyond them.

#include "engine/scene/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

class ProportionFitter : public Component, public IRectTransformListener {
public:
    enum class AspectMode { FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::EnvelopeParent;
    // Width over height.
    float aspectRatio = 1.0f;

    void OnRectTransformDimensionsChange() override;

protected:
    void OnEnable() override;

private:
    void Fit();
};

} // namespace Engine
