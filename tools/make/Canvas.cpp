/*
 * Holds a drawing as premultiplied floats that start fully transparent, and converts them to
 * straight-alpha bytes on request.
 */
#include "tools/make/Canvas.hpp"

#include <algorithm>
#include <cmath>

namespace Brambleton::Nookfinder::Make {

namespace {

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> bytes(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const float alpha = pixels_[i + 3];
        // Fully transparent pixels get black so that equal pictures always give equal bytes.
        const float unpremultiply = alpha > 0.0f ? 1.0f / alpha : 0.0f;
        // Red stored as 0.25 under alpha 0.5 divides back to 0.5.
        for (int c = 0; c < 3; ++c)
            bytes[i + c] = ToByte(pixels_[i + c] * unpremultiply);
        bytes[i + 3] = ToByte(alpha);
    }
    return bytes;
}

} // namespace Brambleton::Nookfinder::Make
