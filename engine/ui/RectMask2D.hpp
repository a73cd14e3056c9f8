#pragma once
// Clips everything below it to its rectangle: graphics are drawn only inside it, and pointers outside
// it pass by them. Masks inside masks clip to the overlap.

#include "engine/math/Rect.hpp"
#include "engine/scene/Component.hpp"

#include <optional>

namespace Engine {

class GameObject;

class RectMask2D : public Component {
public:
    // The rectangle an object's graphics are clipped to, in world space (screen pixels under an overlay
    // canvas), when an enabled mask is on it or above it.
    static std::optional<Rect> ClipRectFor(const GameObject& object);

    // The world-space rectangle it covers (on a canvas facing the viewer).
    Rect worldRect() const;
};

} // namespace Engine
