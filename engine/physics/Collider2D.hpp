#pragma once
// Base of the flat shapes that 2D ray casts and point queries find. The shape lies in the plane of the
// object's world z and follows its transform (position, rotation and scale); there is no simulation.

#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace Engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    // Shift of the shape in the object's local space.
    Vector2 offset;

    // True when the world point (x, y) lies in the shape or on its outline.
    virtual bool OverlapPoint(Vector2 point) const = 0;
    // The z of the plane the shape lies in.
    float worldZ() const;

    // The colliders that are enabled on live objects, in the order they were enabled.
    static const std::vector<Collider2D*>& enabledColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
