/*
 * Computes the premultiplied colour of a paint at a pixel. Paint::At carries the pixel into local
 * coordinates, ValueAt turns that point into one number according to the paint's kind, and ColorAt
 * looks the number up in the stops. A solid paint takes its first stop directly, so the stops must
 * not be empty.
 */
#include "tools/make/Paint.hpp"

#include "tools/make/Noise.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brambleton::Nookfinder::Make {

namespace {

double Smoothstep(double from, double to, double x) {
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double StripeValue(const Paint& paint, Vec2 p) {
    const double angle = paint.angle * std::numbers::pi / 180.0;
    const Vec2 across{std::cos(angle), std::sin(angle)};
    const Vec2 along{-across.y, across.x};
    double u = Dot(p, across) / paint.scale;
    u += paint.wave / paint.scale * std::sin(Dot(p, along) / paint.scale);
    // u counts stripe pairs. With sharpness 1 a whole u gives 0 and a half gives 1; u = 0.3 gives
    // about 0.65, while sharpness 4 pushes it to the clamp at 1.
    const double wave = -std::cos(2.0 * std::numbers::pi * u);
    return std::clamp(0.5 + 0.5 * wave * paint.sharpness, 0.0, 1.0);
}

double DotValue(const Paint& paint, Vec2 p) {
    const double cx = std::floor(p.x / paint.scale), cy = std::floor(p.y / paint.scale);
    // The seed depends on the cell and the paint alone, so all pixels of a cell agree on where its
    // dot lies.
    const auto cellSeed = paint.seed + static_cast<std::uint32_t>(static_cast<std::int64_t>(cx) * 7919) +
                          static_cast<std::uint32_t>(static_cast<std::int64_t>(cy) * 104729);
    const double jx = (ValueNoise(cx + 0.5, cy + 0.5, cellSeed) - 0.5) * paint.jitter;
    const double jy = (ValueNoise(cx + 0.5, cy + 0.5, cellSeed + 1) - 0.5) * paint.jitter;
    const Vec2 centre{(cx + 0.5 + jx) * paint.scale, (cy + 0.5 + jy) * paint.scale};
    // The edge fades over 1.5 local units: a dot of radius 3 is full up to 2.25 and gone from
    // 3.75.
    return 1.0 - Smoothstep(paint.radius - 0.75, paint.radius + 0.75, Length(p - centre));
}

double ValueAt(const Paint& paint, Vec2 p) {
    switch (paint.kind) {
    case Paint::Kind::Solid:
        return 0;
    case Paint::Kind::Linear: {
        const Vec2 axis = paint.to - paint.from;
        const double length2 = Dot(axis, axis);
        // Projects the point onto the axis, so sideways distance does not count; an axis of no
        // length gives 0 instead of a division by zero.
        return length2 > 0 ? Dot(p - paint.from, axis) / length2 : 0;
    }
    case Paint::Kind::Radial:
        return Length(p - paint.from) / paint.radius;
    case Paint::Kind::Noise:
        return FractalNoise(p.x / paint.scale, p.y / paint.scale, paint.octaves, paint.seed);
    case Paint::Kind::Stripes:
        return StripeValue(paint, p);
    case Paint::Kind::Dots:
        return DotValue(paint, p);
    }
    return 0;
}

} // namespace

Color ColorAt(const std::vector<ColorStop>& stops, double t) {
    if (t <= stops.front().at)
        return stops.front().color;
    // Needs stops in rising order. Two at the same place make a hard edge: t exactly there takes
    // the earlier colour, a larger t blends from the later one.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            const float local = span > 0 ? static_cast<float>((t - stops[i - 1].at) / span) : 1.0f;
            return Mix(stops[i - 1].color, stops[i].color, local);
        }
    }
    return stops.back().color;
}

Color Paint::At(Vec2 pixel) const {
    const Color c =
        kind == Kind::Solid ? stops.front().color : ColorAt(stops, ValueAt(*this, toLocal.Apply(pixel)));
    const float a = c.a * opacity;
    return {c.r * a, c.g * a, c.b * a, a};
}

} // namespace Brambleton::Nookfinder::Make
