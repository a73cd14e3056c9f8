#pragma once
// Seeded placement of many copies of a figure over a region (bushes, flowers, stars), sorted from the
// top down so that copies lower in the picture are drawn in front.

#include "tools/make/Geometry.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

struct Area {
    double x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

struct ScatterRule {
    Area area;
    std::vector<Area> avoid; // no copy is centred inside these
    int count = 0;
    std::uint64_t seed = 0;
    double minScale = 1, maxScale = 1;
    double minRotate = 0, maxRotate = 0;
    bool flip = false;        // mirror about half of the copies
    std::size_t variants = 1; // each copy picks one
    double spacing = 0;       // least distance between centres; copies that find no room are left out
};

struct Placement {
    Vec2 at;
    double scale = 1;
    double rotate = 0;
    bool flipped = false;
    std::size_t variant = 0;
};

std::vector<Placement> PlaceScatter(const ScatterRule& rule);

} // namespace Brambleton::Nookfinder::Make
