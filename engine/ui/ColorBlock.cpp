/*
 * Exposes the five state colours of ColorBlock, its multiplier and its fade duration to
 * reflection, each under its member's own name; no colour is worked out here.
 */
#include "engine/ui/ColorBlock.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {

void RegisterColorBlock() {
    Reflect<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

} // namespace Engine
