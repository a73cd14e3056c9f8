/*
 * Builds the single quad an image is drawn with. PopulateMesh starts from the full rectangle and
 * full texture coordinates, narrows the coordinates to the sprite's part of its texture,
 * optionally fits the rectangle to the sprite's aspect, and last cuts both down to the filled
 * part.
 */
#include "engine/ui/Image.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/VertexHelper.hpp"

namespace Engine {
namespace {

// The largest rectangle of the sprite's aspect inside the area, placed by the pivot as the area is.
Rect FitAspect(Rect area, Vector2 pivot, Vector2 spriteSize) {
    // Guards the divisions below; an empty sprite or area leaves the area as it is.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || area.width <= 0 || area.height <= 0) {
        return area;
    }
    const float aspect = spriteSize.x / spriteSize.y;
    Rect fitted = area;
    // An area of 200 by 100 is wider than a square sprite, so the width drops to 100 and a pivot
    // of 0.5 moves x in by 50.
    if (area.width / area.height > aspect) {
        fitted.width = area.height * aspect;
        fitted.x += (area.width - fitted.width) * pivot.x;
    } else {
        fitted.height = area.width / aspect;
        fitted.y += (area.height - fitted.height) * pivot.y;
    }
    return fitted;
}

// Keeps the part [from, to] (fractions) of a rectangle along one axis.
Rect Slice(Rect area, int axis, float from, float to) {
    if (axis == 0) {
        return {area.x + area.width * from, area.y, area.width * (to - from), area.height};
    }
    return {area.x, area.y + area.height * from, area.width, area.height * (to - from)};
}

} // namespace

void Image::SetFillAmount(float amount) {
    // Clamping keeps the fractions passed to Slice inside the rectangle.
    fillAmount_ = Mathf::Clamp01(amount);
}

const Texture* Image::mainTexture() const {
    const Sprite* picture = sprite.get();
    return picture != nullptr ? picture->texture() : nullptr;
}

void Image::PopulateMesh(VertexHelper& mesh) const {
    const RectTransform* area = rectTransform();
    if (area == nullptr) {
        return;
    }
    Rect position = area->rect();
    Rect uv{0, 0, 1, 1};
    // A texture implies a sprite, so the sprite can be dereferenced inside this block. Pixels
    // become fractions: a part starting at 128 and 64 wide in a texture of 512 gives 0.25 and
    // 0.125. Without a texture the full quad is kept in plain colour.
    if (const Texture* texture = mainTexture()) {
        const Rect pixels = sprite->textureRect();
        const float width = static_cast<float>(texture->width());
        const float height = static_cast<float>(texture->height());
        uv = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
        if (preserveAspect) {
            position = FitAspect(position, area->pivot(), pixels.size());
        }
    }
    // Rectangle and texture coordinates are cut by the same fractions, so the picture is cropped
    // and not squeezed. Cutting after the aspect fit measures the fill on the visible picture.
    // With an amount of 0.25, origin 0 keeps 0 to 0.25 and any other origin keeps 0.75 to 1.
    if (type == Type::Filled) {
        if (fillAmount_ <= 0) {
            return;
        }
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        const float from = fillOrigin == 0 ? 0.0f : 1.0f - fillAmount_;
        const float to = fillOrigin == 0 ? fillAmount_ : 1.0f;
        position = Slice(position, axis, from, to);
        uv = Slice(uv, axis, from, to);
    }
    mesh.AddQuad(position, uv, color());
}

void RegisterImage() {
    Reflect<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    RegisterEnum<Image::Type>({{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
    RegisterEnum<Image::FillMethod>(
        {{"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical}});
}

} // namespace Engine
