#pragma once
// Lays a text out as its reader sees it and draws it: paragraphs at line feeds, lines broken to fit a
// width (at spaces, and between Chinese or Japanese characters), each line's runs of one direction in the
// order the bidirectional rules give (BidiRuns), each run shaped for its script and direction and drawn in
// the first font of its chain that has its letters (FontChain).

#include "engine/ui/Font.hpp"

#include <cstddef>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace Engine {

class TextLayout {
public:
    struct Style {
        // Null: the default font.
        Font* font = nullptr;
        int pixelSize = 0;
        // Pixels a line may take; 0: lines break only at line feeds.
        int wrapWidth = 0;
        // 0, 1, 2: lines flush left, centred, flush right.
        int column = 0;
        // Paragraphs run right to left; otherwise each takes the direction of its first letter.
        bool rightToLeft = false;
    };

    // One run as drawn: bytes of the text, where it stands in the picture (pixels, y down), its face.
    struct Placed {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool rightToLeft = false;
        TTF_Font* face = nullptr;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // The text drawn white on transparent, as RGBA; null for a text with nothing to draw or when no font
    // reads (the reason is in SDL's error). `placed` receives the runs.
    static SDL_Surface* Draw(std::string_view utf8, const Style& style, std::vector<Placed>& placed);

    // The pixels across the part [from, to) of a placed run's bytes, from the picture's left edge.
    static std::pair<int, int> Span(std::string_view utf8, const Placed& run, std::size_t from,
                                    std::size_t to);
};

} // namespace Engine
