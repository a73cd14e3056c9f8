/*
 * Works out the clipping rectangle of an object by walking from it up to the root and intersecting
 * the world rectangles of the enabled masks on the way.
 */
#include "engine/ui/RectMask2D.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace Engine {
namespace {

Rect Overlap(Rect a, Rect b) {
    const float left = std::max(a.xMin(), b.xMin());
    const float bottom = std::max(a.yMin(), b.yMin());
    const float right = std::min(a.xMax(), b.xMax());
    const float top = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give an empty one instead of a negative size: spans 0 to 10 and
    // 20 to 30 yield left 20 and right 20.
    return Rect::MinMaxRect(left, bottom, std::max(left, right), std::max(bottom, top));
}

} // namespace

Rect RectMask2D::worldRect() const {
    const auto* area = dynamic_cast<const RectTransform*>(transform());
    if (area == nullptr) {
        return {};
    }
    Vector3 corners[4];
    area->GetWorldCorners(corners);
    Vector2 low{corners[0].x, corners[0].y};
    Vector2 high = low;
    // Takes the bounds of all four corners, so a rotated mask covers its upright bounding box.
    for (const Vector3& corner : corners) {
        low = Vector2::Min(low, {corner.x, corner.y});
        high = Vector2::Max(high, {corner.x, corner.y});
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

std::optional<Rect> RectMask2D::ClipRectFor(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* step = &object; step != nullptr; step = step->parent()) {
        const RectMask2D* mask = step->GetComponent<RectMask2D>();
        if (mask == nullptr || !mask->enabled()) {
            continue;
        }
        const Rect area = mask->worldRect();
        // No value means no mask was found; an empty rectangle means everything is clipped away.
        clip = clip ? Overlap(*clip, area) : area;
    }
    return clip;
}

void RegisterRectMask2D() {
    Reflect<RectMask2D>("RectMask2D").Base<Component>();
}

} // namespace Engine
