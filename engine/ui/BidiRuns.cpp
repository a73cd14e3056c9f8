/*
 * Turns a UTF-8 line into direction runs in display order, by several passes over one array of
 * classified characters. Classified decodes the bytes and gives each code point a Kind; VisualRuns
 * folds numbers and neutrals into their surroundings, turns kinds into levels, merges neighbours
 * of equal level into runs and reorders the runs. Only the order of the runs changes: each keeps
 * its byte range in the line, and rightToLeft tells how to read the text inside.
 */
#include "engine/ui/BidiRuns.hpp"

#include "engine/ui/TextScript.hpp"
#include "engine/ui/Utf8.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Number is a kind of its own because digits read left to right yet count as right-to-left for the
// neutrals beside them.
enum class Kind { Left, Right, Number, Neutral };

struct Character {
    std::size_t begin;
    std::size_t end;
    Kind kind;
    int level = 0;
};

Kind KindOf(char32_t character) {
    // Digits are tested before the script lookup, so what the lookup would say about them does not
    // matter.
    if ((character >= '0' && character <= '9') || (character >= 0x0660 && character <= 0x0669) ||
        (character >= 0x06F0 && character <= 0x06F9)) {
        return Kind::Number;
    }
    const std::optional<TextScript> script = TextScript::OfCharacter(character);
    if (!script) {
        return Kind::Neutral;
    }
    return script->rightToLeft ? Kind::Right : Kind::Left;
}

std::vector<Character> Classified(std::string_view line) {
    std::vector<Character> characters;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t begin = at;
        // NextCodePoint moves `at` past the character, which is why the loop has no increment and
        // begin is saved first.
        const Kind kind = KindOf(NextCodePoint(line, at));
        characters.push_back({begin, at, kind});
    }
    return characters;
}

} // namespace

bool ParagraphRightToLeft(std::string_view utf8, bool fallback) {
    for (std::size_t at = 0; at < utf8.size();) {
        const Kind kind = KindOf(NextCodePoint(utf8, at));
        // Numbers and neutrals don't decide: "12 abc" is left-to-right through its "a", while "12"
        // alone gives the fallback.
        if (kind == Kind::Left || kind == Kind::Right) {
            return kind == Kind::Right;
        }
    }
    return fallback;
}

std::vector<BidiRun> VisualRuns(std::string_view line, bool paragraphRightToLeft) {
    std::vector<Character> characters = Classified(line);
    const Kind paragraph = paragraphRightToLeft ? Kind::Right : Kind::Left;
    // Numbers after a left-to-right letter (or at the start of a left-to-right paragraph) are part of it;
    // the others stand as right-to-left for the spaces around them.
    Kind strong = paragraph;
    // This must come before the neutrals are resolved, as they look at the kinds left here. In
    // "abc 12" the digits become Left; after a Hebrew letter they stay Number.
    for (Character& character : characters) {
        if (character.kind == Kind::Left || character.kind == Kind::Right) {
            strong = character.kind;
        } else if (character.kind == Kind::Number && strong == Kind::Left) {
            character.kind = Kind::Left;
        }
    }
    // Spaces and punctuation between two sides of one direction take it, else the paragraph's.
    const auto side = [](Kind kind) { return kind == Kind::Number ? Kind::Right : kind; };
    for (std::size_t index = 0; index < characters.size();) {
        if (characters[index].kind != Kind::Neutral) {
            ++index;
            continue;
        }
        std::size_t end = index;
        while (end < characters.size() && characters[end].kind == Kind::Neutral) {
            ++end;
        }
        // index - 1 is never neutral here, since earlier stretches are already resolved. At either
        // end of the line the paragraph stands in for the missing side.
        const Kind before = index > 0 ? side(characters[index - 1].kind) : paragraph;
        const Kind after = end < characters.size() ? side(characters[end].kind) : paragraph;
        const Kind resolved = before == after ? before : paragraph;
        for (std::size_t neutral = index; neutral < end; ++neutral) {
            characters[neutral].kind = resolved;
        }
        index = end;
    }
    // Levels: even runs left to right, odd right to left; numbers sit one above right-to-left text.
    const int base = paragraphRightToLeft ? 1 : 0;
    for (Character& character : characters) {
        switch (character.kind) {
        case Kind::Left:
            // Left-to-right text inside a right-to-left paragraph is nested one level deeper, at
            // 2, so that it stays even.
            character.level = base == 0 ? 0 : 2;
            break;
        case Kind::Right:
            character.level = 1;
            break;
        default:
            character.level = 2;
            break;
        }
    }
    struct Run {
        BidiRun run;
        int level;
    };
    std::vector<Run> runs;
    for (const Character& character : characters) {
        // Merging goes by level, not kind: in a right-to-left paragraph a number and the Latin
        // letters right after it share level 2 and form one run.
        if (!runs.empty() && runs.back().level == character.level) {
            runs.back().run.end = character.end;
        } else {
            runs.push_back({{character.begin, character.end, character.level % 2 == 1}, character.level});
        }
    }
    // From the highest level down to the lowest odd one, reverse every stretch of runs at that level or
    // above.
    for (int level = 2; level >= 1; --level) {
        // In a left-to-right paragraph, Latin, Hebrew A, number, Hebrew B have levels 0, 1, 2, 1.
        // The pass for level 1 reverses the last three, giving Latin, Hebrew B, number, Hebrew A.
        for (std::size_t index = 0; index < runs.size();) {
            if (runs[index].level < level) {
                ++index;
                continue;
            }
            std::size_t end = index;
            while (end < runs.size() && runs[end].level >= level) {
                ++end;
            }
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(index),
                         runs.begin() + static_cast<std::ptrdiff_t>(end));
            index = end;
        }
    }
    std::vector<BidiRun> visual;
    visual.reserve(runs.size());
    for (const Run& run : runs) {
        visual.push_back(run.run);
    }
    return visual;
}

} // namespace Engine
