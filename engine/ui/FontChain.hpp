#pragma once
// The fonts a text may be drawn in, in the order its script asks for: the text's own font, then DejaVu
// Sans and the CJK font (the CJK font first for Chinese, Japanese and Korean). A text is drawn in the
// first of them that has every one of its characters, so no text of a shipped language shows a
// missing-glyph box where another font of the chain has the letter.

#include "engine/ui/Font.hpp"
#include "engine/ui/TextScript.hpp"

#include <string_view>
#include <vector>

namespace Engine {

class FontChain {
public:
    // The first font of the chain that has every character of the text (spaces and controls aside);
    // when none has them all, the one that misses fewest. `own` may be null (the text names no font).
    // A later font is only loaded when the earlier ones lack a character. Null when no font reads.
    static Font* Choose(Font* own, const TextScript& script, std::string_view utf8);

    // The characters of the text (spaces and controls aside) that the font lacks, each once, in order.
    static std::vector<char32_t> MissingGlyphs(Font& font, std::string_view utf8);
};

} // namespace Engine
