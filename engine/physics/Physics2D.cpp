/*
 * Answers 2D ray and point queries by walking the enabled 2D colliders, filtering by trigger and
 * layer, and testing each shape at a world point. Both queries insert their hits through the same
 * ordering, so what they put first agrees on ties.
 */
#include "engine/physics/Physics2D.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HierarchyOrder.hpp"
#include "engine/physics/HitBuffer.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {
namespace {

// The lowest possible key puts colliders without a renderer behind drawn ones; two such colliders
// fall through to scene order.
constexpr long long kNoRenderer = std::numeric_limits<long long>::min();

long long SortingKeyOf(const Collider2D& collider) {
    const Renderer* renderer = collider.gameObject()->GetComponentInParent<Renderer>();
    return renderer != nullptr ? renderer->SortingKey() : kNoRenderer;
}

// Nearest first; at equal distance the one drawn on top, then the one earlier in the scenes.
bool SortsBefore(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) {
        return a.distance < b.distance;
    }
    // Keys are looked up only on a tie, as each lookup searches the object and its parents.
    const long long keyA = SortingKeyOf(*a.collider);
    const long long keyB = SortingKeyOf(*b.collider);
    if (keyA != keyB) {
        return keyA > keyB;
    }
    return ComesBeforeInScenes(*a.collider->gameObject(), *b.collider->gameObject());
}

bool Queryable(const Collider2D& collider, int layerMask) {
    return (Physics2D::queriesHitTriggers || !collider.isTrigger) &&
           LayerInMask(collider.gameObject()->layer, layerMask);
}

} // namespace

int Physics2D::GetRayIntersectionNonAlloc(const Ray& ray, RaycastHit2D* results, int maxResults,
                                          float distance, int layerMask) {
    // A ray with no z component never crosses a plane of constant z, and would divide by zero
    // below.
    if (results == nullptr || maxResults <= 0 || ray.direction.z == 0.0f) {
        return 0;
    }
    int count = 0;
    for (Collider2D* collider : Collider2D::enabledColliders()) {
        if (!Queryable(*collider, layerMask)) {
            continue;
        }
        // From z = -10 with direction z 1, a collider at z = 5 is met at 15. Planes differ per
        // collider, so the crossing point does too.
        const float along = (collider->worldZ() - ray.origin.z) / ray.direction.z;
        if (along < 0.0f || along > distance) {
            continue;
        }
        const Vector2 point = ToVector2(ray.GetPoint(along));
        if (!collider->OverlapPoint(point)) {
            continue;
        }
        const RaycastHit2D hit{collider, point, along, collider->transform()};
        count = InsertOrderedHit(results, count, maxResults, hit, SortsBefore);
    }
    return count;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    RaycastHit2D best;
    int found = 0;
    for (Collider2D* collider : Collider2D::enabledColliders()) {
        if (Queryable(*collider, layerMask) && collider->OverlapPoint(point)) {
            // World z stands in for distance here, so the smallest z wins, negative values
            // included.
            const RaycastHit2D hit{collider, point, collider->worldZ(), collider->transform()};
            found = InsertOrderedHit(&best, found, 1, hit, SortsBefore);
        }
    }
    // Still null when nothing was inserted.
    return best.collider;
}

} // namespace Engine
