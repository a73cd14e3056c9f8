/*
 * Resizes a part of a picture by working out, once for each axis, which old pixels every new one
 * covers and with what weights, and then summing colours row by row. Each new pixel's weight for
 * an old one is the column weight times the row weight. Sums are kept in floats multiplied by
 * alpha, and divided by it again just before they are written as bytes.
 */
#include "engine/render/AreaScale.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Which old pixels along one side make each new one, and how much of each lies inside it.
struct Coverage {
    std::vector<int> first;       // per new pixel, its first old pixel
    std::vector<int> count;       // per new pixel, how many old pixels it takes
    std::vector<float> weights;   // per new pixel, `count` weights summing to 1, in turn
    std::vector<int> firstWeight; // per new pixel, where its weights start
};

// From 3 pixels to 2 the step is 1.5: the first new pixel takes old pixels 0 and 1 with weights
// 0.667 and 0.333, the second takes 1 and 2 with 0.333 and 0.667.
Coverage CoverageOf(int from, int to) {
    Coverage coverage;
    const double step = static_cast<double>(from) / to;
    for (int index = 0; index < to; ++index) {
        const double start = index * step;
        // Rounding in the product could carry the last end slightly past the picture; the limits
        // here and on the last old pixel keep the indices inside it.
        const double end = std::min(static_cast<double>(from), (index + 1) * step);
        const int first = static_cast<int>(std::floor(start));
        // An end exactly on a pixel edge does not take the next pixel: an end of 3.0 gives 2 as
        // the last.
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        coverage.first.push_back(first);
        coverage.count.push_back(last - first + 1);
        coverage.firstWeight.push_back(static_cast<int>(coverage.weights.size()));
        for (int old = first; old <= last; ++old) {
            const double inside = std::min(end, old + 1.0) - std::max(start, static_cast<double>(old));
            coverage.weights.push_back(static_cast<float>(inside / step));
        }
    }
    return coverage;
}

} // namespace

// The caller owns the new surface and frees it. The part has to lie within the picture, as it is
// not cut to it here.
SDL_Surface* ScaleByArea(const SDL_Surface& rgba, const SDL_Rect& part, int width, int height) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (scaled == nullptr) {
        return nullptr;
    }
    const Coverage across = CoverageOf(part.w, width);
    const Coverage down = CoverageOf(part.h, height);
    // A new row, premultiplied, summed from the old rows it covers, each shrunk across.
    std::vector<float> sum(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const int firstRow = down.first[static_cast<std::size_t>(y)];
        for (int taken = 0; taken < down.count[static_cast<std::size_t>(y)]; ++taken) {
            const float rowWeight =
                down.weights[static_cast<std::size_t>(down.firstWeight[static_cast<std::size_t>(y)] + taken)];
            // Rows are stepped by pitch rather than width times 4, since SDL may pad them.
            const auto* source = static_cast<const Uint8*>(rgba.pixels) +
                                 (part.y + firstRow + taken) * rgba.pitch + part.x * 4;
            for (int x = 0; x < width; ++x) {
                const auto column = static_cast<std::size_t>(x);
                float r = 0, g = 0, b = 0, a = 0;
                const float* weight = &across.weights[static_cast<std::size_t>(across.firstWeight[column])];
                const Uint8* pixel = source + across.first[column] * 4;
                for (int old = 0; old < across.count[column]; ++old, pixel += 4) {
                    const float alpha = weight[old] * pixel[3];
                    r += alpha * pixel[0];
                    g += alpha * pixel[1];
                    b += alpha * pixel[2];
                    a += alpha;
                }
                float* out = &sum[column * 4];
                out[0] += rowWeight * r;
                out[1] += rowWeight * g;
                out[2] += rowWeight * b;
                out[3] += rowWeight * a;
            }
        }
        auto* target = static_cast<Uint8*>(scaled->pixels) + y * scaled->pitch;
        for (int x = 0; x < width; ++x) {
            const float* in = &sum[static_cast<std::size_t>(x) * 4];
            const float alpha = in[3];
            const auto byte = [](float value) {
                return static_cast<Uint8>(std::clamp(value + 0.5f, 0.0f, 255.0f));
            };
            // Nothing visible was covered, so there is no colour to recover and the division below
            // would be by zero.
            if (alpha <= 0.0f) {
                target[x * 4 + 0] = target[x * 4 + 1] = target[x * 4 + 2] = target[x * 4 + 3] = 0;
                continue;
            }
            // Half opaque red and half fully transparent blue sum to a red of 127.5 * 255 and an
            // alpha of 127.5: dividing gives pure red at alpha 128, with no blue in it.
            target[x * 4 + 0] = byte(in[0] / alpha);
            target[x * 4 + 1] = byte(in[1] / alpha);
            target[x * 4 + 2] = byte(in[2] / alpha);
            target[x * 4 + 3] = byte(alpha);
        }
    }
    return scaled;
}

} // namespace Engine
