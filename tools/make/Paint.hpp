#pragma once
// What fills a shape: a colour, a gradient or a procedural texture, all evaluated in the shape's own
// coordinates so a texture moves, turns and scales with the figure that uses it.

#include "tools/make/Color.hpp"
#include "tools/make/Geometry.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

struct ColorStop {
    float at = 0;
    Color color;
};

struct Paint {
    enum class Kind { Solid, Linear, Radial, Noise, Stripes, Dots };

    Kind kind = Kind::Solid;
    // Solid uses the first; the others map their 0..1 value through the stops (dots: background, dot).
    std::vector<ColorStop> stops;
    Vec2 from{}, to{};      // linear: start and end; radial: from is the centre
    double radius = 1;      // radial: distance of the last stop; dots: radius of a dot
    double scale = 1;       // noise: size of one cell; stripes: width of one stripe pair; dots: spacing
    int octaves = 1;        // noise
    double angle = 0;       // stripes: direction in degrees
    double wave = 0;        // stripes: how far stripes bend sideways (local units)
    double sharpness = 1;   // stripes: 1 is a soft sine, larger values give cleaner bands
    double jitter = 0;      // dots: 0 sits each dot at its cell centre, 1 anywhere in the cell
    std::uint32_t seed = 0; // noise and dots
    float opacity = 1;
    Affine toLocal{}; // from pixels to the shape's coordinates

    static Paint Solid(Color color) { return Paint{.stops = {{0, color}}}; }

    // The premultiplied colour at a point given in pixels.
    Color At(Vec2 pixel) const;
    bool IsUniform() const { return kind == Kind::Solid; }
};

// The colour a list of stops gives at t (clamped to the first and last stop).
Color ColorAt(const std::vector<ColorStop>& stops, double t);

} // namespace Brambleton::Nookfinder::Make
