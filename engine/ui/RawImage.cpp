/*
 * Draws the chosen part of a texture as one quad over the whole rectangle, stretched to its shape;
 * without a RectTransform nothing is added.
 */
#include "engine/ui/RawImage.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/VertexHelper.hpp"

namespace Engine {

void RawImage::PopulateMesh(VertexHelper& mesh) const {
    if (const RectTransform* area = rectTransform()) {
        mesh.AddQuad(area->rect(), uvRect, color());
    }
}

void RegisterRawImage() {
    Reflect<RawImage>("RawImage").Base<Graphic>().Field("uvRect", &RawImage::uvRect);
}

} // namespace Engine
