#pragma once
// Shows a sprite (or plain colour without one) in its rectangle, whole or partly filled.

#include "engine/core/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    Ref<Sprite> sprite;
    // Read from data as "imageType" ("type" names the component there).
    Type type = Type::Simple;
    // Fits the sprite inside the rectangle with its own aspect ratio, placed by the pivot.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 fills from the left or bottom, 1 from the right or top.
    int fillOrigin = 0;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    const Texture* mainTexture() const override;
    void PopulateMesh(VertexHelper& mesh) const override;

private:
    float fillAmount_ = 1.0f;
};

} // namespace Engine
