#pragma once
// Packs small pictures into one larger picture, so that a GPU draws them all from one texture. Pictures
// go in rows, tallest first, each inside a border of its own edge pixels repeated, so that sampling at
// its edge never picks up a neighbour. The atlas is as small as the pictures allow, width a power of two.

#include "engine/core/Result.hpp"
#include "tools/make/Pixels.hpp"

#include <string>
#include <vector>

namespace Brambleton::Nookfinder::Make {

struct AtlasEntry {
    std::string name;
    Pixels pixels;
};

// Where a picture went, in the atlas's pixels from its top-left corner.
struct AtlasRegion {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Atlas {
    Pixels pixels;
    std::vector<AtlasRegion> regions; // in the order the entries were given
};

// Same entries, same atlas. Fails when they do not fit in `maxSize` pixels a side.
Engine::Result<Atlas> PackAtlas(const std::vector<AtlasEntry>& entries, int maxSize);

} // namespace Brambleton::Nookfinder::Make
