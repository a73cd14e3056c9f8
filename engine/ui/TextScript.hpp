#pragma once
// The writing system of a text, found from its first letter that belongs to one (digits, spaces and
// punctuation belong to none): the script HarfBuzz shapes it as and the direction it runs in.

#include <optional>
#include <string_view>

namespace Engine {

struct TextScript {
    enum class Kind { Latin, Greek, Cyrillic, Arabic, Hebrew, Han, Kana, Hangul, Thai };

    Kind kind = Kind::Latin;
    // ISO 15924 tag, as SDL_ttf takes it ("Latn", "Arab", "Hebr", "Hani").
    const char* tag = "Latn";
    bool rightToLeft = false;
    // The text has a letter of some script (else it is digits, spaces and punctuation, shaped as Latin).
    bool letters = false;
    // Chinese, Japanese and Korean characters: drawn with a CJK font first.
    bool cjk() const { return kind == Kind::Han || kind == Kind::Kana || kind == Kind::Hangul; }

    // Latin when the text has no letter of any script.
    static TextScript Of(std::string_view utf8);
    // The script of one character; nullopt for digits, spaces, punctuation and symbols.
    static std::optional<TextScript> OfCharacter(char32_t character);
};

} // namespace Engine
