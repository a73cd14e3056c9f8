#pragma once
// Queries against the enabled 2D colliders: which shapes a camera ray or a world point lands on.

#include "engine/math/Ray.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/physics/RaycastHit2D.hpp"

#include <limits>

namespace Engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = -1;
    // When false, trigger colliders are left out of every query.
    static inline bool queriesHitTriggers = true;

    // Finds the colliders whose shape the ray passes through where it crosses each collider's plane
    // (z = the collider's z); a ray along z, as an orthographic camera casts, is a point query at its x
    // and y. Hits behind the origin or beyond distance are left out. Fills results nearest first, ties
    // going to what is drawn on top (the sorting key of the nearest Renderer on the collider's object or
    // above it), then to scene order; keeps the nearest maxResults and returns how many it wrote.
    static int GetRayIntersectionNonAlloc(const Ray& ray, RaycastHit2D* results, int maxResults,
                                          float distance = std::numeric_limits<float>::infinity(),
                                          int layerMask = AllLayers);
    // The collider at the world point nearest the viewer (smallest z), ties ordered as above; null
    // when there is none.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
};

} // namespace Engine
