#include "app/LookAlikeFinder.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Brambleton::Nookfinder::App {
namespace {

// The coarse search runs on pictures this many times smaller on each axis.
constexpr int kCoarse = 8;
// Copies this much smaller or larger than the drawn size still count as look-alikes.
constexpr std::array<float, 5> kScales = {0.8f, 0.9f, 1.0f, 1.12f, 1.25f};
// A pixel matches when its colour is within this mean difference per channel (0 to 255).
constexpr float kPixelTolerance = 36.0f;
// A place looks like the thing when no more than this share of the thing's pixels fail to match, coarse
// and fine: a copy partly hidden behind scenery still looks like the thing to a child.
constexpr float kCoarseMismatch = 0.5f;
constexpr float kFineMismatch = 0.25f;
// Most of what surrounds a copy must differ from the thing's colour: a patch of that colour inside a
// larger one (a cloud, a wall, a fence) is not a copy of it.
constexpr float kRingContrast = 0.7f;
// A copy also has the thing's details (its outline, spots and stripes) in their places: no more than
// this share of them may fail to match. A fleece lump is no egg, a red door no balloon.
constexpr float kDetailMismatch = 0.2f;
// A pixel of the shape is a detail when a neighbour differs from it by this much, or lies outside.
constexpr float kDetailContrast = 40.0f;
// The best coarse places of each size that are looked at closely.
constexpr std::size_t kCandidates = 24;
// Pixels of at least this opacity belong to the thing's shape.
constexpr float kOpaque = 0.5f;

// Straight colours with their opacity, a pixel after another from the top-left corner.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<std::array<float, 3>> colour;
    std::vector<float> alpha;
};

Plane FromSurface(const SDL_Surface& surface) {
    Plane plane{surface.w, surface.h, {}, {}};
    plane.colour.resize(static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h));
    plane.alpha.resize(plane.colour.size());
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            const std::uint8_t* pixel = row + x * 4;
            const std::size_t at = static_cast<std::size_t>(y) * surface.w + x;
            plane.colour[at] = {float(pixel[0]), float(pixel[1]), float(pixel[2])};
            plane.alpha[at] = float(pixel[3]) / 255.0f;
        }
    }
    return plane;
}

// Each pixel of the result averages the source area it covers (a grid of samples, weighted by opacity),
// which serves shrinking and mild growing alike.
Plane Resample(const Plane& source, int width, int height) {
    Plane result{width, height, {}, {}};
    result.colour.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), {0, 0, 0});
    result.alpha.assign(result.colour.size(), 0.0f);
    const float stepX = float(source.width) / float(width);
    const float stepY = float(source.height) / float(height);
    const int samples = std::clamp(int(std::ceil(std::max(stepX, stepY))), 1, 8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<float, 3> sum{0, 0, 0};
            float weight = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const int px = std::min(source.width - 1, int((x + (sx + 0.5f) / samples) * stepX));
                    const int py = std::min(source.height - 1, int((y + (sy + 0.5f) / samples) * stepY));
                    const std::size_t at = static_cast<std::size_t>(py) * source.width + px;
                    const float a = source.alpha[at];
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += source.colour[at][c] * a;
                    }
                    weight += a;
                }
            }
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            if (weight > 0) {
                result.colour[at] = {sum[0] / weight, sum[1] / weight, sum[2] / weight};
            }
            result.alpha[at] = weight / float(samples * samples);
        }
    }
    return result;
}

// The thing at one size: its opaque pixels, and the ring of pixels just around its shape.
struct Shape {
    int width = 0;
    int height = 0;
    std::vector<std::array<int, 2>> points;
    std::vector<std::array<float, 3>> colours;
    std::vector<std::array<int, 2>> ring;
    // Indices of the points where the picture changes: the outline and the inner details.
    std::vector<std::size_t> details;
    std::array<float, 3> mean{0, 0, 0};
};

float Distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) / 3.0f;
}

Shape ShapeOf(const Plane& plane) {
    Shape shape{plane.width, plane.height, {}, {}, {}, {}, {}};
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < plane.width && y < plane.height &&
               plane.alpha[static_cast<std::size_t>(y) * plane.width + x] >= kOpaque;
    };
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) {
            if (opaque(x, y)) {
                const auto& colour = plane.colour[static_cast<std::size_t>(y) * plane.width + x];
                bool detail = false;
                for (const auto& [dx, dy] :
                     {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}}) {
                    detail = detail || !opaque(x + dx, y + dy) ||
                             Distance(colour,
                                      plane.colour[static_cast<std::size_t>(y + dy) * plane.width + x + dx]) >
                                 kDetailContrast;
                }
                if (detail) {
                    shape.details.push_back(shape.points.size());
                }
                shape.points.push_back({x, y});
                shape.colours.push_back(colour);
                for (int c = 0; c < 3; ++c) {
                    shape.mean[c] += colour[c];
                }
                continue;
            }
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy) {
                for (int dx = -2; dx <= 2 && !near; ++dx) {
                    near = opaque(x + dx, y + dy);
                }
            }
            if (near) {
                shape.ring.push_back({x, y});
            }
        }
    }
    for (float& channel : shape.mean) {
        channel /= float(std::max<std::size_t>(1, shape.points.size()));
    }
    return shape;
}

// The share of the shape's pixels that do not match with its top-left corner at (left, top); stops
// counting, and returns infinity, once the share cannot stay under `limit`.
float Difference(const Plane& picture, const Shape& shape, int left, int top, float limit) {
    const float budget = limit * float(shape.points.size());
    float mismatches = 0;
    for (std::size_t i = 0; i < shape.points.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(top + shape.points[i][1]) * picture.width +
                               static_cast<std::size_t>(left + shape.points[i][0]);
        if (Distance(picture.colour[at], shape.colours[i]) > kPixelTolerance && ++mismatches > budget) {
            return std::numeric_limits<float>::infinity();
        }
    }
    return mismatches / float(std::max<std::size_t>(1, shape.points.size()));
}

// The share of the shape's details that the place does not match. A detail may sit a pixel off: a copy
// painted at another size does not put its outline on exactly the same pixels.
float DetailMismatch(const Plane& picture, const Shape& shape, int left, int top) {
    if (shape.details.empty()) {
        return 0;
    }
    float mismatches = 0;
    for (std::size_t index : shape.details) {
        const int x = left + shape.points[index][0];
        const int y = top + shape.points[index][1];
        bool matched = false;
        for (int dy = -1; dy <= 1 && !matched; ++dy) {
            for (int dx = -1; dx <= 1 && !matched; ++dx) {
                const int px = std::clamp(x + dx, 0, picture.width - 1);
                const int py = std::clamp(y + dy, 0, picture.height - 1);
                matched = Distance(picture.colour[static_cast<std::size_t>(py) * picture.width + px],
                                   shape.colours[index]) <= kPixelTolerance;
            }
        }
        mismatches += matched ? 0.0f : 1.0f;
    }
    return mismatches / float(shape.details.size());
}

// The share of the pixels around the shape whose colour differs from the shape's own.
float RingContrast(const Plane& picture, const Shape& shape, int left, int top) {
    if (shape.ring.empty()) {
        return 0;
    }
    float differing = 0;
    for (const auto& point : shape.ring) {
        const auto& colour = picture.colour[static_cast<std::size_t>(top + point[1]) * picture.width +
                                            static_cast<std::size_t>(left + point[0])];
        differing += Distance(colour, shape.mean) > kPixelTolerance ? 1.0f : 0.0f;
    }
    return differing / float(shape.ring.size());
}

struct Place {
    int left;
    int top;
    float difference;
};

// The best coarse places, each better than its eight neighbours.
std::vector<Place> CoarsePlaces(const Plane& picture, const Shape& shape) {
    const int columns = picture.width - shape.width + 1;
    const int rows = picture.height - shape.height + 1;
    if (columns <= 0 || rows <= 0 || shape.points.empty()) {
        return {};
    }
    std::vector<float> map(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            map[static_cast<std::size_t>(y) * columns + x] =
                Difference(picture, shape, x, y, kCoarseMismatch);
        }
    }
    std::vector<Place> places;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const float here = map[static_cast<std::size_t>(y) * columns + x];
            bool best = std::isfinite(here);
            for (int dy = -1; dy <= 1 && best; ++dy) {
                for (int dx = -1; dx <= 1 && best; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if ((dx != 0 || dy != 0) && nx >= 0 && ny >= 0 && nx < columns && ny < rows) {
                        best = map[static_cast<std::size_t>(ny) * columns + nx] >= here;
                    }
                }
            }
            if (best) {
                places.push_back({x, y, here});
            }
        }
    }
    std::sort(places.begin(), places.end(),
              [](const Place& a, const Place& b) { return a.difference < b.difference; });
    places.resize(std::min(places.size(), kCandidates));
    return places;
}

// The best fine place around a coarse one: a search in steps of two, then around its best.
Place Refine(const Plane& picture, const Shape& shape, Place coarse) {
    Place best{0, 0, std::numeric_limits<float>::infinity()};
    auto look = [&](int left, int top) {
        if (left < 0 || top < 0 || left + shape.width > picture.width ||
            top + shape.height > picture.height) {
            return;
        }
        const float difference =
            Difference(picture, shape, left, top, std::min(best.difference, kFineMismatch));
        if (difference < best.difference) {
            best = {left, top, difference};
        }
    };
    const int left = coarse.left * kCoarse;
    const int top = coarse.top * kCoarse;
    for (int dy = -kCoarse; dy <= kCoarse; dy += 2) {
        for (int dx = -kCoarse; dx <= kCoarse; dx += 2) {
            look(left + dx, top + dy);
        }
    }
    if (std::isfinite(best.difference)) {
        const Place centre = best;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                look(centre.left + dx, centre.top + dy);
            }
        }
    }
    return best;
}

} // namespace

struct LookAlikeFinder::Pictures {
    Plane fine;
    Plane coarse;
};

LookAlikeFinder::LookAlikeFinder(const SDL_Surface& background) : pictures_(std::make_unique<Pictures>()) {
    pictures_->fine = FromSurface(background);
    pictures_->coarse = Resample(pictures_->fine, std::max(1, pictures_->fine.width / kCoarse),
                                 std::max(1, pictures_->fine.height / kCoarse));
}

LookAlikeFinder::~LookAlikeFinder() = default;

std::vector<LookAlike> LookAlikeFinder::Find(const SDL_Surface& thing, float scale) const {
    const Plane& picture = pictures_->fine;
    const Plane& coarsePicture = pictures_->coarse;
    const Plane original = FromSurface(thing);
    std::vector<LookAlike> found;
    for (float factor : kScales) {
        const int width = std::max(1, int(std::lround(original.width * scale * factor)));
        const int height = std::max(1, int(std::lround(original.height * scale * factor)));
        const Plane drawn = Resample(original, width, height);
        const Shape fine = ShapeOf(drawn);
        const Shape coarse =
            ShapeOf(Resample(drawn, std::max(1, width / kCoarse), std::max(1, height / kCoarse)));
        for (const Place& place : CoarsePlaces(coarsePicture, coarse)) {
            const Place close = Refine(picture, fine, place);
            if (!std::isfinite(close.difference) ||
                RingContrast(picture, fine, close.left, close.top) < kRingContrast ||
                DetailMismatch(picture, fine, close.left, close.top) > kDetailMismatch) {
                continue;
            }
            found.push_back({close.left + width / 2.0f, close.top + height / 2.0f, close.difference});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const LookAlike& a, const LookAlike& b) { return a.difference < b.difference; });
    // One answer per place: the same copy is found at several sizes.
    const float apart = std::max(original.width, original.height) * scale * 0.5f;
    std::vector<LookAlike> distinct;
    for (const LookAlike& candidate : found) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const LookAlike& kept) {
            return std::hypot(kept.x - candidate.x, kept.y - candidate.y) < apart;
        });
        if (!seen) {
            distinct.push_back(candidate);
        }
    }
    return distinct;
}

} // namespace Brambleton::Nookfinder::App
