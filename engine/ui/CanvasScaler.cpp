/*
 * Turns a screen size into the scale factor that Canvas applies to a root canvas. The constant
 * mode, or a reference resolution that is not positive in both directions, yields the authored
 * scaleFactor.
 */
#include "engine/ui/CanvasScaler.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return scaleFactor;
    }
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        // The smaller ratio keeps the whole reference area visible: 800 by 600 on a 1600 by 600
        // screen gives 1, where Shrink gives 2 and a canvas of 800 by 300 units.
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Averaging exponents lets opposite ratios cancel: 2 by width and 0.5 by height become 1 and
    // -1, which at a blend of 0.5 meet at 0, a factor of 1.
    const float blend = Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight);
    return std::exp2(blend);
}

void RegisterCanvasScaler() {
    Reflect<CanvasScaler>("CanvasScaler")
        .Base<Component>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    RegisterEnum<CanvasScaler::ScaleMode>(
        {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    RegisterEnum<CanvasScaler::ScreenMatchMode>(
        {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", CanvasScaler::ScreenMatchMode::Expand},
         {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
}

} // namespace Engine
