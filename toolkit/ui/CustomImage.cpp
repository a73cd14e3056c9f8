/*
 * Hit-tests the pointer in world units: IsRaycastLocationValid measures the rectangle through its
 * transform, brings the screen point into the same space with WorldPoint, and hands the distance
 * between them to the test for the mode. Absolute offsets fold the four quadrants into one, so the
 * shape tests need only an upper bound.
 */
#include "toolkit/ui/CustomImage.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace Brambleton::Tools {
namespace {
using Mode = CustomImage::RaycastMode;
} // namespace

bool CustomImage::PointIn_Square(Engine::Vector2 offset, float radius) {
    return offset.x <= radius && offset.y <= radius;
}

bool CustomImage::PointIn_Diamond(Engine::Vector2 offset, float radius) {
    // With radius 10, an offset of (6, 3) is inside and (6, 5) is outside.
    return offset.x + offset.y <= radius;
}

bool CustomImage::PointIn_Circle(Engine::Vector2 offset, float radius) {
    return offset.x * offset.x + offset.y * offset.y <= radius * radius;
}

Engine::Vector2 CustomImage::WorldPoint(Engine::Vector2 screenPoint) const {
    if (const Engine::Canvas* area = canvas(); area != nullptr) {
        const Engine::Canvas* root = area->rootCanvas();
        if (const Engine::Camera* camera = root->facingCamera()) {
            const Engine::Vector3 world =
                camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, root->planeDistance});
            return {world.x, world.y};
        }
    }
    // Without a canvas or a facing camera, the screen point is taken as the world point unchanged.
    return screenPoint;
}

bool CustomImage::IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                         const Engine::Camera* eventCamera) const {
    // Interractable, and a number that matches no mode, use the base image's test.
    if (raycastMode != Mode::Square && raycastMode != Mode::Diamond && raycastMode != Mode::Circle) {
        return Engine::Image::IsRaycastLocationValid(screenPoint, eventCamera);
    }
    const Engine::RectTransform* area = rectTransform();
    if (area == nullptr) {
        return false;
    }
    const Engine::Rect local = area->rect();
    const Engine::Vector3 scale = area->lossyScale();
    size = {std::abs(local.width * scale.x) / 2, std::abs(local.height * scale.y) / 2};
    // The smaller half side keeps the shape inside: a 200 by 100 rectangle at scale 1 gives radius
    // 50.
    radius = std::min(size.x, size.y);
    // Taken from the rectangle rather than the transform's position, since the pivot need not be
    // at the centre.
    const Engine::Vector3 middle =
        area->TransformPoint({local.x + local.width / 2, local.y + local.height / 2, 0});
    center = {middle.x, middle.y};
    const Engine::Vector2 point = WorldPoint(screenPoint);
    const Engine::Vector2 offset{std::abs(point.x - center.x), std::abs(point.y - center.y)};
    switch (raycastMode) {
    case Mode::Square:
        return PointIn_Square(offset, radius);
    case Mode::Diamond:
        return PointIn_Diamond(offset, radius);
    default:
        return PointIn_Circle(offset, radius);
    }
}

void RegisterCustomImage() {
    Engine::RegisterEnum<Mode>({{"Interractable", Mode::Interractable},
                                {"Square", Mode::Square},
                                {"Diamond", Mode::Diamond},
                                {"Circle", Mode::Circle}});
    Engine::Reflect<CustomImage>("CustomImage")
        .Base<Engine::Image>()
        .Field("raycastMode", &CustomImage::raycastMode);
}

} // namespace Brambleton::Tools
