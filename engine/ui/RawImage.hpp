#pragma once
// Shows a texture (a video frame, a downloaded picture) or a part of it in its rectangle. Picture files
// load as sprites, so the texture is given by code, not named in scene data.

#include "engine/core/Ref.hpp"
#include "engine/math/Rect.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine {

class RawImage : public Graphic {
public:
    Ref<Texture> texture;
    // The part of the texture shown, in 0..1 from its lower left.
    Rect uvRect{0, 0, 1, 1};

    const Texture* mainTexture() const override { return texture.get(); }
    void PopulateMesh(VertexHelper& mesh) const override;
};

} // namespace Engine
