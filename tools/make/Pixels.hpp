#pragma once
// A finished picture: straight-alpha RGBA bytes, rows from the top.

#include <cstdint>
#include <vector>

namespace Brambleton::Nookfinder::Make {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace Brambleton::Nookfinder::Make
