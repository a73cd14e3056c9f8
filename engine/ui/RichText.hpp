#pragma once
// Text with a right-to-left flag, a horizontal alignment and clickable links: a run written as
// <link="ID">words</link> (or <link=ID>) is drawn as its words, and FindIntersectingLink tells which
// link lies under a pointer.

#include "engine/math/Vector2.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <vector>

namespace Engine {

class Camera;

class RichText : public Text {
public:
    enum class HorizontalAlignment { Left, Center, Right };

    // The text is in a right-to-left language: its paragraphs run right to left (a left-to-right word or
    // number among them keeps its own direction). Otherwise each paragraph runs as its first letter.
    bool isRightToLeftText = false;

    // The horizontal part of `alignment`; setting it keeps the vertical part.
    HorizontalAlignment horizontalAlignment() const;
    void SetHorizontalAlignment(HorizontalAlignment horizontal);

    // The id of the link drawn under a screen point, or empty. `camera`: the camera a camera canvas faces,
    // null for an overlay canvas.
    std::string FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

protected:
    bool paragraphRightToLeft() const override { return isRightToLeftText; }
    std::string Shown(const std::string& authored) const override;
    void OnDrawn(const std::string& shown, const std::vector<TextLayout::Placed>& runs) const override;

private:
    struct Link {
        std::string id;
        // Bytes of the shown text.
        std::size_t begin = 0;
        std::size_t end = 0;
        // Where its words are drawn, in pixels of the picture (y down); one area per run it spans.
        std::vector<Rect> areas;
    };

    mutable std::string shown_;
    mutable std::vector<Link> links_;
};

} // namespace Engine
