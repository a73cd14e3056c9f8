#pragma once
// Decides the scale factor of the root canvas beside it: constant, or so that a reference resolution
// fills the screen, blending between matching the width and the height.

#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize: canvas units per pixel, inverted (2 draws everything twice as large).
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height; between, the scales blend on a logarithmic scale so that
    // doubling one side weighs as much as halving the other.
    float matchWidthOrHeight = 0.0f;

    float ScaleFactorFor(Vector2 screenSize) const;
};

} // namespace Engine
