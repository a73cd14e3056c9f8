/*
 * Draws the text lazily: changing a field does no work, and a read of the texture or the picture's
 * place first calls Refresh, which compares the inputs with those last drawn. On a difference the
 * text is laid out in screen pixels and its picture placed on a page. PictureRect divides by the
 * same PixelScale to return to local units, and PopulateMesh lays one tinted quad there.
 */
#include "engine/ui/Text.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/VertexHelper.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// 0, 1, 2 for left, centre, right.
int Column(TextAnchor anchor) {
    // Relies on TextAnchor listing its rows in order, three to a row: MiddleRight is 5, so column
    // 2 and, in Row, 1.
    return static_cast<int>(anchor) % 3;
}

// 0, 1, 2 for upper, middle, lower.
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

} // namespace

Text::Text() = default;
Text::~Text() = default;

float Text::PixelScale() const {
    // Screen pixels per unit of the text's rectangle, so that the letters are drawn at the size they show.
    const Canvas* area = canvas();
    const float perPixel = area != nullptr ? area->rootCanvas()->worldUnitsPerPixel() : 1.0f;
    const float scale = transform()->lossyScale().x / perPixel;
    // A scale of 1 at 0.5 world units per pixel gives 2, so size 14 is drawn at 28 pixels. Zero or
    // mirrored scales fall back to 1, as PictureRect divides by this.
    return scale > 0 ? scale : 1.0f;
}

void Text::Refresh() const {
    const RectTransform* area = rectTransform();
    const float scale = PixelScale();
    Rendering wanted{text_,
                     font.get() != nullptr ? font->id() : ObjectId{},
                     static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)),
                     0,
                     alignment,
                     paragraphRightToLeft()};
    if (horizontalOverflow == HorizontalWrapMode::Wrap && area != nullptr) {
        // At least 1, because a rectangle narrow enough to round to 0 would otherwise turn
        // wrapping off in TextLayout.
        wanted.wrapWidth = std::max(1, static_cast<int>(std::lround(area->rect().width * scale)));
    }
    if (wanted == rendered_) {
        return;
    }
    // Stored before drawing, so that a text that yields no picture is not laid out again on each
    // read.
    rendered_ = wanted;
    if (text_.empty() || wanted.pixelSize <= 0) {
        picture_ = {};
        return;
    }
    const std::string shown = Shown(text_);
    const TextLayout::Style style{font.get(), wanted.pixelSize, wanted.wrapWidth, Column(alignment),
                                  wanted.rightToLeft};
    // Null for a text of spaces only, or without a font (which Font::Default reports).
    SDL_Surface* drawn = TextLayout::Draw(shown, style, runs_);
    if (drawn == nullptr) {
        picture_ = {};
        return;
    }
    // Called only when there is a picture. The runs' byte offsets index the shown text, not text_,
    // and picture_ still holds the previous picture, so an override must not read picture() here.
    OnDrawn(shown, runs_);
    // The old picture's region is given back only once the new one is placed, so that a page holding
    // a single text is not let go and opened again.
    picture_ = TextPage::Place(drawn);
}

const Texture* Text::mainTexture() const {
    Refresh();
    return picture_.texture();
}

const TextPage::Region& Text::picture() const {
    Refresh();
    return picture_;
}

Rect Text::PictureRect() const {
    const RectTransform* area = rectTransform();
    // The mainTexture() call also refreshes picture_, which the lines below read directly.
    if (area == nullptr || mainTexture() == nullptr) {
        return {};
    }
    const Rect box = area->rect();
    const float scale = PixelScale();
    const float width = static_cast<float>(picture_.area().w) / scale;
    const float height = static_cast<float>(picture_.area().h) / scale;
    // Column times half the spare width: a picture 60 wide in a box of 100 moves by 0, 20 or 40.
    // One that is 140 wide and centred starts 20 left of the box.
    const float x = box.xMin() + (box.width - width) * 0.5f * static_cast<float>(Column(alignment));
    // Local y points up and this is the bottom edge, so rows count down from the top.
    const float y = box.yMax() - height - (box.height - height) * 0.5f * static_cast<float>(Row(alignment));
    return {x, y, width, height};
}

void Text::PopulateMesh(VertexHelper& mesh) const {
    if (mainTexture() == nullptr) {
        return;
    }
    mesh.AddQuad(PictureRect(), picture_.uv(), color());
}

void RegisterText() {
    // Only the text has a setter; plain writes to the other fields suffice, since Refresh compares
    // them at the next read.
    Reflect<Text>("Text")
        .Base<Graphic>()
        .Property("text", &Text::text, &Text::SetText)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow);
    RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                              {"UpperCenter", TextAnchor::UpperCenter},
                              {"UpperRight", TextAnchor::UpperRight},
                              {"MiddleLeft", TextAnchor::MiddleLeft},
                              {"MiddleCenter", TextAnchor::MiddleCenter},
                              {"MiddleRight", TextAnchor::MiddleRight},
                              {"LowerLeft", TextAnchor::LowerLeft},
                              {"LowerCenter", TextAnchor::LowerCenter},
                              {"LowerRight", TextAnchor::LowerRight}});
    RegisterEnum<Text::HorizontalWrapMode>(
        {{"Wrap", Text::HorizontalWrapMode::Wrap}, {"Overflow", Text::HorizontalWrapMode::Overflow}});
}

} // namespace Engine
