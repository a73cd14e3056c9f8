/*
 * Picks a font by counting the distinct characters each candidate lacks, stopping at the first
 * that lacks none. Space and control characters are left out of the count, so they cannot push a
 * text to another font.
 */
#include "engine/ui/FontChain.hpp"

#include "engine/ui/Utf8.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Characters no font needs to draw: they leave space or steer the layout.
bool Invisible(char32_t character) {
    return character <= 0x20 || character == 0x7F || character == 0xA0 ||
           (character >= 0x200B && character <= 0x200F) || character == 0xFEFF;
}

} // namespace

Font* FontChain::Choose(Font* own, const TextScript& script, std::string_view utf8) {
    using Fetch = Font* (*)();
    // Held as functions, not fonts, because calling one may load a file; the loop below calls each
    // only when it is reached.
    const Fetch fallbacks[] = {script.cjk() ? &Font::DefaultCjk : &Font::Default,
                               script.cjk() ? &Font::Default : &Font::DefaultCjk};
    Font* best = nullptr;
    std::size_t fewest = 0;
    const auto consider = [&](Font* font) {
        if (font == nullptr || font == best) {
            return false;
        }
        const std::size_t missing = MissingGlyphs(*font, utf8).size();
        // Strictly fewer, so a tie keeps the earlier font: with 3, 1 and 1 characters missing, the
        // second is chosen.
        if (best == nullptr || missing < fewest) {
            best = font;
            fewest = missing;
        }
        return missing == 0;
    };
    if (consider(own)) {
        return own;
    }
    for (const Fetch fetch : fallbacks) {
        if (consider(fetch())) {
            return best;
        }
    }
    return best;
}

std::vector<char32_t> FontChain::MissingGlyphs(Font& font, std::string_view utf8) {
    std::vector<char32_t> missing;
    // The loop has no step of its own, since NextCodePoint moves the position past what it read.
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t character = NextCodePoint(utf8, at);
        if (!Invisible(character) && !font.HasGlyph(character) &&
            std::find(missing.begin(), missing.end(), character) == missing.end()) {
            missing.push_back(character);
        }
    }
    return missing;
}

} // namespace Engine
