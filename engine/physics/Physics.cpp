/*
 * Runs a ray query over all enabled 3D colliders: each one is filtered by trigger setting and
 * layer, cast against, and inserted into the caller's buffer in order of distance. The single-hit
 * query is the same one with a buffer of one.
 */
#include "engine/physics/Physics.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/HitBuffer.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {
namespace {

bool Queryable(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
    // An explicit Collide or Ignore overrides the global setting.
    const bool hitsTriggers = triggers == QueryTriggerInteraction::Collide ||
                              (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
    return (hitsTriggers || !collider.isTrigger) && LayerInMask(collider.gameObject()->layer, layerMask);
}

bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
}

} // namespace

int Physics::RaycastNonAlloc(const Ray& ray, RaycastHit* results, int maxResults, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
    if (results == nullptr || maxResults <= 0) {
        return 0;
    }
    int count = 0;
    // Reused between colliders, since a successful Raycast overwrites every field.
    RaycastHit hit;
    for (const Collider* collider : Collider::enabledColliders()) {
        if (Queryable(*collider, layerMask, triggers) && collider->Raycast(ray, hit, maxDistance)) {
            count = InsertOrderedHit(results, count, maxResults, hit, Nearer);
        }
    }
    return count;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // In a full buffer of one, only a strictly nearer hit replaces the held one, so ties keep the
    // collider enabled first.
    return RaycastNonAlloc(ray, &hit, 1, maxDistance, layerMask, triggers) == 1;
}

} // namespace Engine
