/*
 * Decides which writing system a text is in by matching code points against Unicode block ranges.
 * Of decodes the bytes one code point at a time and passes each to OfCharacter, which finds the
 * kind with KindOf and has Described add the shaping tag and direction. The search ends at the
 * first match, so a text of mixed scripts takes that of its earliest letter.
 */
#include "engine/ui/TextScript.hpp"

#include "engine/ui/Utf8.hpp"

#include <optional>

namespace Engine {
namespace {

using Kind = TextScript::Kind;

struct Block {
    char32_t first;
    char32_t last;
    Kind kind;
};

// The Unicode blocks of the scripts we shape, letters only (the Latin range starts past ASCII's digits and
// punctuation, which the ASCII test below handles).
constexpr Block kBlocks[] = {
    {0x00C0, 0x024F, Kind::Latin},    {0x1E00, 0x1EFF, Kind::Latin},  {0x0370, 0x03FF, Kind::Greek},
    {0x0400, 0x052F, Kind::Cyrillic}, {0x0590, 0x05FF, Kind::Hebrew}, {0xFB1D, 0xFB4F, Kind::Hebrew},
    {0x0600, 0x06FF, Kind::Arabic},   {0x0750, 0x077F, Kind::Arabic}, {0x08A0, 0x08FF, Kind::Arabic},
    {0xFB50, 0xFDFF, Kind::Arabic},   {0xFE70, 0xFEFF, Kind::Arabic}, {0x0E00, 0x0E7F, Kind::Thai},
    {0x3040, 0x30FF, Kind::Kana},     {0x1100, 0x11FF, Kind::Hangul}, {0xAC00, 0xD7AF, Kind::Hangul},
    {0x3400, 0x4DBF, Kind::Han},      {0x4E00, 0x9FFF, Kind::Han},    {0xF900, 0xFAFF, Kind::Han},
    {0x20000, 0x2FA1F, Kind::Han},
};

std::optional<Kind> KindOf(char32_t point) {
    if (point < 0x80) {
        const bool letter = (point >= 'a' && point <= 'z') || (point >= 'A' && point <= 'Z');
        return letter ? std::optional<Kind>(Kind::Latin) : std::nullopt;
    }
    // Arabic-Indic digits are numbers, like ASCII ones.
    if ((point >= 0x0660 && point <= 0x0669) || (point >= 0x06F0 && point <= 0x06F9)) {
        // Must be ruled out before the table is searched, since its Arabic range 0x0600 to 0x06FF
        // contains both runs of digits.
        return std::nullopt;
    }
    // No two ranges overlap, so their order does not change the answer: 0x05D0 lies only in 0x0590
    // to 0x05FF and gives Hebrew.
    for (const Block& block : kBlocks) {
        if (point >= block.first && point <= block.last) {
            return block.kind;
        }
    }
    return std::nullopt;
}

TextScript Described(Kind kind) {
    switch (kind) {
    case Kind::Latin:
        return {kind, "Latn", false};
    case Kind::Greek:
        return {kind, "Grek", false};
    case Kind::Cyrillic:
        return {kind, "Cyrl", false};
    case Kind::Arabic:
        return {kind, "Arab", true};
    case Kind::Hebrew:
        return {kind, "Hebr", true};
    case Kind::Han:
        return {kind, "Hani", false};
    case Kind::Kana:
        return {kind, "Hira", false};
    case Kind::Hangul:
        return {kind, "Hang", false};
    case Kind::Thai:
        return {kind, "Thai", false};
    }
    return {};
}

} // namespace

std::optional<TextScript> TextScript::OfCharacter(char32_t character) {
    const std::optional<Kind> kind = KindOf(character);
    if (!kind) {
        return std::nullopt;
    }
    TextScript script = Described(*kind);
    // Described leaves this false, which is how the fallback result of Of differs from real Latin
    // text.
    script.letters = true;
    return script;
}

TextScript TextScript::Of(std::string_view utf8) {
    // NextCodePoint moves at by one byte or more even on malformed input, so the loop ends; its
    // U+FFFD lies in none of the blocks and is passed over.
    for (std::size_t at = 0; at < utf8.size();) {
        if (const std::optional<TextScript> script = OfCharacter(NextCodePoint(utf8, at))) {
            return *script;
        }
    }
    return {};
}

} // namespace Engine
