/*
 * Turns a string into one picture of its lines and can tell afterwards where a part of it stands.
 * Draw() works in two passes: the first splits the text into paragraphs and lines, has ShapeLine()
 * cut each line into runs with a face, and measures them; the second draws the runs into a surface
 * of the size found and records each as a Placed. Span() later measures within such a record. The
 * faces are shared and keep their script and direction, so Prepare() must come before every
 * measurement and every drawing.
 */
#include "engine/ui/TextLayout.hpp"

#include "engine/ui/BidiRuns.hpp"
#include "engine/ui/FontChain.hpp"
#include "engine/ui/TextScript.hpp"
#include "engine/ui/Utf8.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

// A run of one direction with its font, ready to measure and draw.
struct Shaped {
    BidiRun run;
    // Borrowed from the Font; nothing here closes it.
    TTF_Font* face = nullptr;
};

// Sets what HarfBuzz shapes the face's next text as; a face is shared by every text of its font and size.
void Prepare(TTF_Font* face, std::string_view text, bool rightToLeft) {
    TTF_SetFontScriptName(face, TextScript::Of(text).tag);
    TTF_SetFontDirection(face, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

// A failed measurement counts as no width. The copy is needed because SDL_ttf reads up to a
// terminating zero, which a view into a longer text does not have.
int WidthOf(TTF_Font* face, std::string_view text, bool rightToLeft) {
    Prepare(face, text, rightToLeft);
    int width = 0;
    int height = 0;
    const std::string copy(text);
    return TTF_SizeUTF8(face, copy.c_str(), &width, &height) == 0 ? width : 0;
}

// The runs of a line, in visual order, each with the face that draws it.
std::vector<Shaped> ShapeLine(std::string_view line, std::size_t offset, const TextLayout::Style& style,
                              bool rightToLeft) {
    std::vector<Shaped> shaped;
    for (BidiRun run : VisualRuns(line, rightToLeft)) {
        const std::string_view text = line.substr(run.begin, run.end - run.begin);
        Font* font = FontChain::Choose(style.font, TextScript::Of(text), text);
        TTF_Font* face = font != nullptr ? font->AtSize(style.pixelSize) : nullptr;
        if (face == nullptr) {
            // A run that no font can draw is left out, so it takes no room in the line either.
            continue;
        }
        // Moves the run from bytes of the line to bytes of the caller's text: with an offset of
        // 10, [2, 5) becomes [12, 15). The slice above had to be taken first.
        run.begin += offset;
        run.end += offset;
        shaped.push_back({run, face});
    }
    return shaped;
}

// The text must be the one the runs' bytes count in: the line itself when ShapeLine() was given
// offset 0, the whole text in Draw().
int LineWidth(std::string_view text, const std::vector<Shaped>& runs) {
    int width = 0;
    for (const Shaped& shaped : runs) {
        width += WidthOf(shaped.face, text.substr(shaped.run.begin, shaped.run.end - shaped.run.begin),
                         shaped.run.rightToLeft);
    }
    return width;
}

bool Wide(char32_t character) {
    const std::optional<TextScript> script = TextScript::OfCharacter(character);
    return script.has_value() && script->cjk();
}

// Where a line may break: after spaces, and before or after a Chinese or Japanese character.
std::vector<std::size_t> BreakOpportunities(std::string_view paragraph) {
    std::vector<std::size_t> breaks;
    bool previousWide = false;
    char32_t previous = 0;
    for (std::size_t at = 0; at < paragraph.size();) {
        const std::size_t begin = at;
        const char32_t character = NextCodePoint(paragraph, at);
        const bool wide = Wide(character);
        // Several spaces give one break, after the last: "ab  cd" may break at byte 4. Byte 0 is
        // never a break, as it would make an empty line.
        if (begin > 0 && ((previous == ' ' && character != ' ') || wide || previousWide)) {
            breaks.push_back(begin);
        }
        previous = character;
        previousWide = wide;
    }
    // The end always counts as a break, so BreakLines() also tests the last word.
    breaks.push_back(paragraph.size());
    return breaks;
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && line.back() == ' ') {
        line.remove_suffix(1);
    }
    return line;
}

// [begin, end) of each line of a paragraph, in bytes of the paragraph; spaces at a break stay at the end
// of the line before it (they are not drawn there).
std::vector<std::pair<std::size_t, std::size_t>>
BreakLines(std::string_view paragraph, const TextLayout::Style& style, bool rightToLeft) {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    if (style.wrapWidth <= 0) {
        lines.emplace_back(0, paragraph.size());
        return lines;
    }
    // Shapes and measures the whole line each time instead of adding up word widths, since runs
    // and fonts depend on what stands together. Spaces at the end are not counted.
    const auto fits = [&](std::size_t begin, std::size_t end) {
        const std::string_view line = Trimmed(paragraph.substr(begin, end - begin));
        return LineWidth(line, ShapeLine(line, 0, style, rightToLeft)) <= style.wrapWidth;
    };
    std::size_t start = 0;
    // The furthest break so far at which the line still fits.
    std::size_t last = 0;
    // With 10 pixels a letter and a width of 70, "aaa bbb cccc" has breaks at 4, 8 and 12. The
    // line fits up to 8 but not up to 12, so [0, 8) is closed, and [8, 12) fits on the next line.
    for (const std::size_t candidate : BreakOpportunities(paragraph)) {
        if (fits(start, candidate)) {
            last = candidate;
            continue;
        }
        if (last > start) {
            lines.emplace_back(start, last);
            start = last;
            if (fits(start, candidate)) {
                last = candidate;
                continue;
            }
        }
        // A word wider than the line stands on a line of its own.
        lines.emplace_back(start, candidate);
        start = last = candidate;
    }
    // Adds the line still open at the end. An empty paragraph gets one empty line, which keeps a
    // blank line's height.
    if (start < paragraph.size() || lines.empty()) {
        lines.emplace_back(start, paragraph.size());
    }
    return lines;
}

} // namespace

SDL_Surface* TextLayout::Draw(std::string_view utf8, const Style& style, std::vector<Placed>& placed) {
    // Cleared before any return, so a call that draws nothing leaves no old runs behind.
    placed.clear();
    Font* lineFont = style.font != nullptr ? style.font : Font::Default();
    TTF_Font* lineFace = lineFont != nullptr ? lineFont->AtSize(style.pixelSize) : nullptr;
    if (utf8.empty() || lineFace == nullptr) {
        return nullptr;
    }
    struct Line {
        std::vector<Shaped> runs;
        int width = 0;
        int ascent = 0;
        int height = 0;
    };
    std::vector<Line> lines;
    // The bound includes the size itself, so a text ending in a line feed gets a last empty line:
    // "a\n" runs with start 0, then 2.
    for (std::size_t start = 0; start <= utf8.size();) {
        const std::size_t feed = std::min(utf8.find('\n', start), utf8.size());
        const std::string_view paragraph = utf8.substr(start, feed - start);
        // Settled for the paragraph before it is broken, so all its lines run the same way.
        const bool rightToLeft = style.rightToLeft || ParagraphRightToLeft(paragraph, false);
        for (const auto& [begin, end] : BreakLines(paragraph, style, rightToLeft)) {
            const std::string_view text = Trimmed(paragraph.substr(begin, end - begin));
            Line line;
            line.runs = ShapeLine(text, start + begin, style, rightToLeft);
            line.width = LineWidth(utf8, line.runs);
            // The style's own face sets the least ascent and height, which gives empty lines their
            // room; a taller fall-back face below can only raise them.
            line.ascent = TTF_FontAscent(lineFace);
            line.height = TTF_FontLineSkip(lineFace);
            for (const Shaped& run : line.runs) {
                line.ascent = std::max(line.ascent, TTF_FontAscent(run.face));
                line.height = std::max(line.height, TTF_FontLineSkip(run.face));
            }
            lines.push_back(std::move(line));
        }
        start = feed + 1;
    }
    int width = 0;
    int height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    // No width means that only spaces were there or that no run found a face.
    if (width == 0 || height == 0) {
        return nullptr;
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (picture == nullptr) {
        return nullptr;
    }
    // Transparent but white, so that filtering at a letter's edge mixes in no dark colour.
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 255, 255, 0));
    int top = 0;
    for (const Line& line : lines) {
        // In a picture 100 wide, a line of 60 starts at 0, 20 or 40 for columns 0, 1 and 2.
        int x = (width - line.width) * style.column / 2;
        for (const Shaped& shaped : line.runs) {
            const std::string text(utf8.substr(shaped.run.begin, shaped.run.end - shaped.run.begin));
            Prepare(shaped.face, text, shaped.run.rightToLeft);
            SDL_Surface* drawn =
                TTF_RenderUTF8_Blended(shaped.face, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (drawn == nullptr) {
                // Keeps the room of a run that could not be drawn, so the runs after it stay in
                // place; it gets no Placed.
                x += WidthOf(shaped.face, text, shaped.run.rightToLeft);
                continue;
            }
            // Puts all runs on one baseline: with a line ascent of 20, a face whose ascent is 14
            // starts 6 pixels lower.
            const int y = top + line.ascent - TTF_FontAscent(shaped.face);
            // Copies the pixels with their alpha instead of blending them into the picture.
            SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
            SDL_Rect target{x, y, drawn->w, drawn->h};
            SDL_BlitSurface(drawn, nullptr, picture, &target);
            // Recorded from x and y, because SDL_BlitSurface writes the clipped rectangle back
            // into target.
            placed.push_back({shaped.run.begin, shaped.run.end, shaped.run.rightToLeft, shaped.face, x, y,
                              drawn->w, drawn->h});
            x += drawn->w;
            SDL_FreeSurface(drawn);
        }
        top += line.height;
    }
    // The caller now owns the surface.
    return picture;
}

// Measures the text before each end of the part, after clamping both to the run. From the right,
// these widths count back from the run's right edge: at x 100 and width 80, widths of 20 and 50
// give 130 to 160, where a left-to-right run gives 120 to 150. The text must be the one Draw() was
// given, and the ends must not cut through a UTF-8 character.
std::pair<int, int> TextLayout::Span(std::string_view utf8, const Placed& run, std::size_t from,
                                     std::size_t to) {
    from = std::clamp(from, run.begin, run.end);
    to = std::clamp(to, run.begin, run.end);
    const std::string_view text = utf8.substr(run.begin, run.end - run.begin);
    const int before = WidthOf(run.face, text.substr(0, from - run.begin), run.rightToLeft);
    const int upTo = WidthOf(run.face, text.substr(0, to - run.begin), run.rightToLeft);
    return run.rightToLeft ? std::pair{run.x + run.width - upTo, run.x + run.width - before}
                           : std::pair{run.x + before, run.x + upTo};
}

} // namespace Engine
