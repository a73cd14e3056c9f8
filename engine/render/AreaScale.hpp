#pragma once
// Scales RGBA pixels by area averaging: each new pixel is the mean of the part of the picture it covers,
// each old pixel weighed by how much of it lies inside (enlarged, a new pixel mostly lies within one old
// one, and mixes two only where it straddles their edge). Colours are averaged weighed by their alpha, so
// that the colour of transparent pixels never bleeds into the edge of a shape.

#include <SDL_surface.h>

namespace Engine {

// A new RGBA32 surface of `width` x `height` pixels made from `part` of an RGBA32 picture, or null when SDL
// cannot make one.
SDL_Surface* ScaleByArea(const SDL_Surface& rgba, const SDL_Rect& part, int width, int height);

} // namespace Engine
