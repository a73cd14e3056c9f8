#pragma once
// Ray casts against the enabled 3D colliders.

#include "engine/math/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

#include <limits>

namespace Engine {

// Whether a query finds trigger colliders: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int AllLayers = -1;
    static inline bool queriesHitTriggers = true;
    // When false, mesh triangles seen from behind are passed through.
    static inline bool queriesHitBackfaces = false;

    // Fills results with the colliders the ray enters within maxDistance, nearest first (equal distances
    // in the order the colliders were enabled); keeps the nearest maxResults and returns how many it wrote.
    static int RaycastNonAlloc(const Ray& ray, RaycastHit* results, int maxResults,
                               float maxDistance = std::numeric_limits<float>::infinity(),
                               int layerMask = AllLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit; false (and hit untouched) when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace Engine
