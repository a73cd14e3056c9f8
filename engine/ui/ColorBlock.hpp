#pragma once
// The tints a selectable gives its target graphic in each of its states.

#include "engine/math/Color.hpp"

namespace Engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    // Scales every tint (tints above white brighten).
    float colorMultiplier = 1.0f;
    // Seconds of unscaled time a change of tint takes.
    float fadeDuration = 0.1f;
};

} // namespace Engine
