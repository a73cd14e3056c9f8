#pragma once
// A picture being drawn: premultiplied RGBA floats that shapes are blended onto, source over.

#include "tools/make/Color.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // `premultiplied` is the paint at this pixel; `coverage` the part of the pixel the shape covers.
    void Blend(int x, int y, const Color& premultiplied, float coverage) {
        float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        const float keep = 1.0f - premultiplied.a * coverage;
        p[0] = premultiplied.r * coverage + p[0] * keep;
        p[1] = premultiplied.g * coverage + p[1] * keep;
        p[2] = premultiplied.b * coverage + p[2] * keep;
        p[3] = premultiplied.a * coverage + p[3] * keep;
    }

    // Straight-alpha bytes, row by row from the top, four per pixel.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    int width_;
    int height_;
    std::vector<float> pixels_;
};

} // namespace Brambleton::Nookfinder::Make
