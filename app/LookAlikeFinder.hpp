#pragma once
// Finds the places of a large picture that look like a small picture drawn over it: on an act's
// background, a painted copy of a thing to find is a decoy that answers no touch. Works on pixels only,
// coarse to fine, so it serves any picture.

#include <memory>
#include <vector>

struct SDL_Surface;

namespace Brambleton::Nookfinder::App {

struct LookAlike {
    // Centre of the look-alike, in pixels of the large picture from its top-left corner.
    float x = 0;
    float y = 0;
    // The share of the small picture's opaque pixels that the place does not match, 0 to 1.
    float difference = 0;
};

class LookAlikeFinder {
public:
    // The large picture, RGBA32; it is read once, for any number of things.
    explicit LookAlikeFinder(const SDL_Surface& background);
    ~LookAlikeFinder();
    LookAlikeFinder(const LookAlikeFinder&) = delete;
    LookAlikeFinder& operator=(const LookAlikeFinder&) = delete;

    // `scale` is the size of one pixel of `thing` (RGBA32) in pixels of the background as the act draws
    // it; copies a little smaller or larger are found too. Best match first, none overlapping.
    std::vector<LookAlike> Find(const SDL_Surface& thing, float scale) const;

private:
    struct Pictures;
    std::unique_ptr<Pictures> pictures_;
};

} // namespace Brambleton::Nookfinder::App
