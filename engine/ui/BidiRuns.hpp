#pragma once
// Splits a line of mixed-direction text into runs of one direction and orders them as they are seen, left
// to right, after the Unicode bidirectional algorithm for text without explicit embeddings: Hebrew and
// Arabic letters run right to left, other letters left to right, numbers left to right wherever they stand
// (after a right-to-left letter they keep to its side), and spaces and punctuation take the direction of
// the letters on both sides, or the paragraph's between letters of different directions.

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

struct BidiRun {
    // Bytes of the line.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool rightToLeft = false;
    bool operator==(const BidiRun&) const = default;
};

// The direction of a paragraph: that of its first letter, else `fallback`.
bool ParagraphRightToLeft(std::string_view utf8, bool fallback);

// The runs of a line in visual order (the leftmost first); none for an empty line.
std::vector<BidiRun> VisualRuns(std::string_view line, bool paragraphRightToLeft);

} // namespace Engine
