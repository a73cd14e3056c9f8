#pragma once
// Plain text in a rectangle, in one font, size and colour, aligned to one of nine points and wrapped at
// the rectangle's width. The text is drawn once into a picture and again only when the text, font, size
// or wrap width changes; its colour tints the picture, so a colour change costs nothing.

#include "engine/core/Ref.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextAnchor.hpp"

#include <memory>
#include <string>

namespace Engine {

class Texture;

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };

    Text();
    ~Text() override;

    std::string text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // Null: Font::Default().
    Ref<Font> font;
    // In canvas units; drawn at this size times the canvas scale, in pixels.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

    // The picture of the text (white, tinted by the colour when drawn); null for empty text.
    const Texture* mainTexture() const override;
    void PopulateMesh(VertexHelper& mesh) const override;

private:
    struct Rendering {
        std::string text;
        ObjectId font;
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool operator==(const Rendering&) const = default;
    };

    // Canvas units to pixels for this text.
    float PixelScale() const;
    // Draws the picture again when what it shows changed.
    void Refresh() const;

    std::string text_;
    mutable Rendering rendered_;
    mutable std::unique_ptr<Texture> picture_;
};

} // namespace Engine
