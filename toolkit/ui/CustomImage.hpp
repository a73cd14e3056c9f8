#pragma once
// An image whose hit area is a square, a diamond or a circle around its centre (the largest that fits in
// its rectangle), or the rectangle itself (Interractable).

#include "engine/math/Vector2.hpp"
#include "engine/ui/Image.hpp"

#include <cstdint>

namespace Brambleton::Tools {

class CustomImage : public Engine::Image {
public:
    enum class RaycastMode : std::int32_t { Interractable = 0, Square = 1, Diamond = 2, Circle = 3 };

    RaycastMode raycastMode = RaycastMode::Interractable;
    // The last hit test: half size and radius in world units, centre in world coordinates.
    mutable Engine::Vector2 size;
    mutable float radius = 0;
    mutable Engine::Vector2 center;

    bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                const Engine::Camera* eventCamera) const override;

    // The tests on an offset from the centre whose components are already non-negative.
    static bool PointIn_Square(Engine::Vector2 offset, float radius);
    static bool PointIn_Diamond(Engine::Vector2 offset, float radius);
    static bool PointIn_Circle(Engine::Vector2 offset, float radius);

private:
    // The screen point where the image's canvas stands in the world.
    Engine::Vector2 WorldPoint(Engine::Vector2 screenPoint) const;
};

} // namespace Brambleton::Tools
