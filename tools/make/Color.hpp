#pragma once
// Colours with straight (not premultiplied) alpha, channels 0..1, and their written form "#rrggbb[aa]".

#include <optional>
#include <string_view>

namespace Brambleton::Nookfinder::Make {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

// "#rgb", "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> ParseColor(std::string_view text);

inline Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace Brambleton::Nookfinder::Make
