#pragma once
// Plain text in a rectangle, in one font, size and colour, aligned to one of nine points and wrapped at
// the rectangle's width. Laid out and shaped as its reader sees it (TextLayout): Arabic joins, Hebrew and
// Arabic run right to left among left-to-right words and numbers, each run in a font that has its letters.
// The text is drawn once into a picture and again only when the text, font, size or wrap width changes; its
// colour tints the picture, so a colour change costs nothing. The picture is kept on a page shared with
// other texts (TextPage), so that the labels of a screen draw from one texture.

#include "engine/core/Ref.hpp"
#include "engine/math/Rect.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "engine/ui/TextLayout.hpp"
#include "engine/ui/TextPage.hpp"

#include <string>
#include <vector>

namespace Engine {

class Texture;

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };

    Text();
    ~Text() override;

    std::string text() const { return text_; }
    // The text without a copy (for code that compares it every frame).
    const std::string& currentText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // Null: Font::Default(). Characters this font lacks are drawn from the fall-backs of FontChain.
    Ref<Font> font;
    // In canvas units; drawn at this size times the canvas scale, in pixels.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

    // The texture holding the picture of the text (white, tinted by the colour when drawn); null for
    // empty text.
    const Texture* mainTexture() const override;
    // Where the picture lies in mainTexture().
    const TextPage::Region& picture() const;
    // Where the picture sits in the rectangle, in the rectangle's local units; empty without a picture.
    Rect PictureRect() const;
    void PopulateMesh(VertexHelper& mesh) const override;

protected:
    // Its paragraphs run right to left whatever their first letter (else each runs as its first letter).
    virtual bool paragraphRightToLeft() const { return false; }
    // What is drawn of the authored text (markup taken out); asked again each time the text changes.
    virtual std::string Shown(const std::string& authored) const { return authored; }
    // The shown text was drawn with these runs.
    virtual void OnDrawn(const std::string& /*shown*/,
                         const std::vector<TextLayout::Placed>& /*runs*/) const {}
    // Canvas units to pixels for this text.
    float PixelScale() const;

private:
    struct Rendering {
        std::string text;
        ObjectId font;
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool rightToLeft = false;
        bool operator==(const Rendering&) const = default;
    };

    // Draws the picture again when what it shows changed.
    void Refresh() const;

    std::string text_;
    mutable Rendering rendered_;
    mutable TextPage::Region picture_;
    mutable std::vector<TextLayout::Placed> runs_;
};

} // namespace Engine
