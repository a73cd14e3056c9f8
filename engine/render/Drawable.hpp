#pragma once
// Anything the render pass draws in the world (sprites now; particles, meshes and UI later): it tells
// where it sorts and, when its turn comes, submits textured triangles in world space. Drawables join the
// pass while registered, which their owners do while they are active and enabled.

#include "engine/math/Vector3.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class DrawBuffer;

// Drawn in increasing sorting key; equal keys draw the farther one first.
struct DrawOrder {
    long long sortingKey = 0;
    Vector3 position; // the world point whose distance to the camera sorts equal keys
};

class Drawable {
public:
    Drawable();
    virtual ~Drawable();
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    virtual DrawOrder drawOrder() const = 0;
    // The scene layer a camera's culling mask selects by.
    virtual int drawLayer() const = 0;
    virtual void Draw(DrawBuffer& buffer) const = 0;

    // Breaks the remaining ties: drawables made earlier (earlier in their scene file) draw first.
    std::uint64_t creationOrder() const { return creationOrder_; }

    // Every registered drawable, in no particular order.
    static const std::vector<Drawable*>& registered();

protected:
    void Register();
    void Unregister();

private:
    std::uint64_t creationOrder_;
    std::size_t slot_ = SIZE_MAX;
};

} // namespace Engine
