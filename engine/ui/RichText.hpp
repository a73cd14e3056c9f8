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

    // The text is in a right-to-left language. Its letters run in their own script's direction
    // (shaping decides that); a text of digits and punctuation only runs right to left.
    bool isRightToLeftText = false;

    // The horizontal part of `alignment`; setting it keeps the vertical part.
    HorizontalAlignment horizontalAlignment() const;
    void SetHorizontalAlignment(HorizontalAlignment horizontal);

    // The id of the link drawn under a screen point, or empty. `camera`: the camera a camera canvas faces,
    // null for an overlay canvas. Links are measured along the text's line (a wrapped text's links are
    // found by their place across the line, on any of its lines).
    std::string FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

protected:
    bool baseRightToLeft() const override { return isRightToLeftText; }
    std::string Shown(const std::string& authored) const override;
    void OnDrawn(TTF_Font* face, bool rightToLeft, int pictureWidth) const override;

private:
    struct Link {
        std::string id;
        // Bytes of the shown text.
        std::size_t begin = 0;
        std::size_t end = 0;
        // Pixels across the picture, from its left edge.
        int left = 0;
        int right = 0;
    };

    mutable std::string shown_;
    mutable std::vector<Link> links_;
};

} // namespace Engine
