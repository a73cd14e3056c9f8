#include "engine/ui/TextLayout.hpp"

#include "engine/ui/BidiRuns.hpp"
#include "engine/ui/FontChain.hpp"
#include "engine/ui/TextScript.hpp"
#include "engine/ui/Utf8.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace Engine {
namespace {

// A run of one direction with its font, ready to measure and draw; once drawn, its picture and how far
// its baseline lies below the picture's top.
struct Shaped {
    BidiRun run;
    TTF_Font* face = nullptr;
    SDL_Surface* drawn = nullptr;
    int baseline = 0;
};

constexpr SDL_Color kWhite{255, 255, 255, 255};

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

// The first row in which two pictures of one size differ; -1 when none does.
int FirstDifferentRow(const SDL_Surface& a, const SDL_Surface& b) {
    for (int row = 0; row < a.h && row < b.h; ++row) {
        if (std::memcmp(static_cast<const char*>(a.pixels) + row * a.pitch,
                        static_cast<const char*>(b.pixels) + row * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0) {
            return row;
        }
    }
    return -1;
}

// The row of the face's underline in a picture of the text drawn plain.
int UnderlineRow(TTF_Font* face, const char* text, const SDL_Surface& plain) {
    const int style = TTF_GetFontStyle(face);
    TTF_SetFontStyle(face, style | TTF_STYLE_UNDERLINE);
    SDL_Surface* underlined = TTF_RenderUTF8_Blended(face, text, kWhite);
    TTF_SetFontStyle(face, style);
    const int row = underlined != nullptr ? FirstDifferentRow(plain, *underlined) : -1;
    SDL_FreeSurface(underlined);
    return row;
}

// How far below the top of a run's picture its baseline lies. SDL_ttf makes a picture taller than the
// font's height when shaped ink (marks stacked above a letter, a tail below the line) goes beyond the
// font's ascent or descent, and then moves the baseline down by the room it made above; it does not say
// by how much, but it draws an underline at a fixed distance from the baseline, which shows it.
int BaselineOf(TTF_Font* face, const std::string& text, const SDL_Surface& drawn) {
    const int ascent = TTF_FontAscent(face);
    if (drawn.h <= TTF_FontHeight(face)) {
        return ascent;
    }
    SDL_Surface* reference = TTF_RenderUTF8_Blended(face, "x", kWhite);
    const int referenceRow = reference != nullptr ? UnderlineRow(face, "x", *reference) : -1;
    SDL_FreeSurface(reference);
    const int row = UnderlineRow(face, text.c_str(), drawn);
    return row >= 0 && referenceRow >= 0 ? ascent + std::max(0, row - referenceRow) : ascent;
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
    placed.clear();
    Font* lineFont = style.font != nullptr ? style.font : Font::Default();
    TTF_Font* lineFace = lineFont != nullptr ? lineFont->AtSize(style.pixelSize) : nullptr;
    if (utf8.empty() || lineFace == nullptr) {
        return nullptr;
    }
    // A line holds the font's ascent and line skip, and more where a run's ink reaches further.
    struct Line {
        std::vector<Shaped> runs;
        int width = 0;
        int baseline = 0;
        int height = 0;
    };
    std::vector<Line> lines;
    for (std::size_t start = 0; start <= utf8.size();) {
        const std::size_t feed = std::min(utf8.find('\n', start), utf8.size());
        const std::string_view paragraph = utf8.substr(start, feed - start);
        const bool rightToLeft = style.rightToLeft || ParagraphRightToLeft(paragraph, false);
        for (const auto& [begin, end] : BreakLines(paragraph, style, rightToLeft)) {
            const std::string_view text = Trimmed(paragraph.substr(begin, end - begin));
            Line line;
            line.runs = ShapeLine(text, start + begin, style, rightToLeft);
            line.width = LineWidth(utf8, line.runs);
            line.baseline = TTF_FontAscent(lineFace);
            int below = TTF_FontLineSkip(lineFace) - line.baseline;
            for (Shaped& run : line.runs) {
                const std::string runText(utf8.substr(run.run.begin, run.run.end - run.run.begin));
                Prepare(run.face, runText, run.run.rightToLeft);
                run.drawn = TTF_RenderUTF8_Blended(run.face, runText.c_str(), kWhite);
                run.baseline = run.drawn != nullptr ? BaselineOf(run.face, runText, *run.drawn)
                                                    : TTF_FontAscent(run.face);
                const int height = run.drawn != nullptr ? run.drawn->h : TTF_FontHeight(run.face);
                line.baseline = std::max(line.baseline, run.baseline);
                below = std::max(
                    {below, TTF_FontLineSkip(run.face) - TTF_FontAscent(run.face), height - run.baseline});
            }
            line.height = line.baseline + below;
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
    SDL_Surface* picture = width > 0 && height > 0
                               ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                               : nullptr;
    if (picture != nullptr) {
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 255, 255, 0));
    }
    int top = 0;
    for (const Line& line : lines) {
        int x = (width - line.width) * style.column / 2;
        for (const Shaped& shaped : line.runs) {
            if (shaped.drawn == nullptr || picture == nullptr) {
                x += WidthOf(shaped.face, utf8.substr(shaped.run.begin, shaped.run.end - shaped.run.begin),
                             shaped.run.rightToLeft);
                SDL_FreeSurface(shaped.drawn);
                continue;
            }
            const int y = top + line.baseline - shaped.baseline;
            SDL_SetSurfaceBlendMode(shaped.drawn, SDL_BLENDMODE_NONE);
            SDL_Rect target{x, y, shaped.drawn->w, shaped.drawn->h};
            SDL_BlitSurface(shaped.drawn, nullptr, picture, &target);
            placed.push_back({shaped.run.begin, shaped.run.end, shaped.run.rightToLeft, shaped.face, x, y,
                              shaped.drawn->w, shaped.drawn->h});
            x += shaped.drawn->w;
            SDL_FreeSurface(shaped.drawn);
        }
        top += line.height;
    }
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
