#pragma once
// Draws the mesh of the object's MeshFilter in one colour, on its transform. With `fade` set, each
// vertex's second texture coordinate x fades it: its alpha is multiplied by 1 - x (clamped), so a rim
// whose outer vertices carry 1 or more melts into what lies behind it.

#include "engine/math/Color.hpp"
#include "engine/render/DrawBuffer.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/Renderer.hpp"

#include <vector>

namespace Engine {

// Renderer comes first: the type registry reaches components through their Component base at offset 0.
class MeshRenderer : public Renderer, public Drawable {
public:
    Color color = Color::white();
    bool fade = true;

    DrawOrder drawOrder() const override;
    int drawLayer() const override;
    void Draw(DrawBuffer& buffer) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Kept between frames so that drawing allocates nothing once they are large enough.
    mutable std::vector<DrawVertex> vertices_;
    mutable std::vector<int> indices_;
};

} // namespace Engine
