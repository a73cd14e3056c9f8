// Texts are shaped for their script and direction and drawn in the first font of their chain that has
// all their letters.

#include "engine/ui/FontChain.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/TextLayout.hpp"
#include "engine/ui/TextScript.hpp"

#include "engine/render/Texture.hpp"
#include "engine/ui/UiFixture.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using Engine::FontChain;
using Engine::TextScript;

// The script is taken from the first letter, so digits, spaces and punctuation ahead of it are
// passed over. The letters flag is what tells a text without any letter from a real Latin one,
// since both carry the tag Latn.
TEST(TextScriptTest, TheFirstLetterNamesTheScriptAndDirection) {
    struct Case {
        const char* text;
        const char* tag;
        bool rightToLeft;
        bool letters;
    };
    // In "1 · שלום" the digit and the dot do not count, and the Hebrew letter after them decides.
    // The bytes FF and FE never occur in valid UTF-8, so that text has to come out like an empty
    // one instead of failing.
    const Case cases[] = {
        {"Hello", "Latn", false, true},
        {"La forêt", "Latn", false, true},
        {"مرحبا", "Arab", true, true},
        {"1 · שלום", "Hebr", true, true},
        {"森林 · 第1幕", "Hani", false, true},
        {"12 !", "Latn", false, false},
        {"", "Latn", false, false},
        {"\xff\xfe", "Latn", false, false},
    };
    for (const Case& test : cases) {
        const TextScript script = TextScript::Of(test.text);
        EXPECT_STREQ(script.tag, test.tag) << test.text;
        EXPECT_EQ(script.rightToLeft, test.rightToLeft) << test.text;
        EXPECT_EQ(script.letters, test.letters) << test.text;
    }
}

// Tests compare pictures by their pixels, so Drawn hands out copies that outlive the scene they
// came from. Each call loads a new scene in place of the last, and two results can still be held
// side by side.
class TextShapingTest : public UiFixture {
protected:
    // A text of 48 pixels, not wrapped, on an unscaled overlay canvas; a copy of its picture once drawn.
    SDL_Surface* Drawn(const std::string& type, const std::string& text) {
        // The text goes into the JSON as it stands, without escaping, so it must hold no quotes,
        // backslashes or line breaks.
        LoadObjects(
            R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
            "children": [)" +
            Element("Label", R"("sizeDelta": [1000, 200])",
                    R"({"type": ")" + type +
                        R"(", "fontSize": 48, "horizontalOverflow": "Overflow", "text": ")" + text +
                        R"("})") +
            "]}");
        // The fixture owns the copy and frees it at the end of the test; a caller must not free
        // it. The result is null when the label has no picture.
        return PictureOf(*Get<Engine::Text>("Canvas/Label"));
    }
};

// The same pixels, row by row.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    // A missing picture equals nothing, not even another missing one, so a check for equality
    // cannot pass because nothing was drawn.
    if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) {
        return false;
    }
    for (int row = 0; row < a->h; ++row) {
        // Rows are compared one at a time because the pitch may include padding with arbitrary
        // bytes. At 4 bytes a pixel, a row 100 pixels wide compares 400 bytes whatever the pitch
        // is. Both surfaces must therefore use the same 32-bit format.
        if (std::memcmp(static_cast<const char*>(a->pixels) + row * a->pitch,
                        static_cast<const char*>(b->pixels) + row * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

TEST_F(TextShapingTest, HebrewRunsRightToLeft) {
    // Alef then bet, read right to left, shows bet on the left: the pixels of "בא" laid out left to right.
    SDL_Surface* shaped = Drawn("Text", "אב");
    ASSERT_NE(shaped, nullptr);
    TTF_Font* face = Engine::Font::Default()->AtSize(48);
    TTF_SetFontScriptName(face, "Hebr");
    // Direction is a setting of the face and stays until changed, so both reference pictures below
    // are laid out left to right. The label's picture is already a copy and is not affected.
    TTF_SetFontDirection(face, TTF_DIRECTION_LTR);
    const auto leftToRight = [face](const char* text) {
        // A wrap width of 0 breaks lines only at line breaks, so each two-letter text stays on one
        // line.
        SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(face, text, SDL_Color{255, 255, 255, 255}, 0);
        // Blended text comes in another channel order than the RGBA32 copies of PictureOf; without
        // this conversion the byte comparison would fail on equal pictures. The caller frees the
        // converted surface.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        return rgba;
    };
    SDL_Surface* reversed = leftToRight("בא");
    SDL_Surface* forward = leftToRight("אב");
    EXPECT_TRUE(SamePixels(shaped, reversed));
    EXPECT_FALSE(SamePixels(shaped, forward)) << "left to right the letters would swap places";
    SDL_FreeSurface(reversed);
    SDL_FreeSurface(forward);
}

TEST_F(TextShapingTest, ArabicLettersJoin) {
    // Three joined behs are much narrower than three behs standing alone.
    SDL_Surface* alone = Drawn("Text", "ب");
    ASSERT_NE(alone, nullptr);
    const int single = alone->w;
    SDL_Surface* joined = Drawn("Text", "ببب");
    ASSERT_NE(joined, nullptr);
    // The limit is three quarters of three separate letters: with a single letter 40 wide, the
    // joined word must stay under 90 instead of 120.
    EXPECT_LT(joined->w, 3 * single * 3 / 4);
}

// A text's picture holds all the ink its runs have: tails below the line, dots under it, marks stacked
// above a tall letter, also where they reach past the font's ascent or descent; the baseline stays put.
TEST_F(TextShapingTest, APictureHoldsTheWholeInkOfEveryRun) {
    // Adds up the alpha bytes, the fourth of each pixel. The sum does not depend on where the ink
    // lies or how much empty margin surrounds it, but it drops as soon as a tail or a mark is cut
    // off.
    const auto inkOf = [](const SDL_Surface& picture) {
        long total = 0;
        for (int row = 0; row < picture.h; ++row) {
            for (int column = 0; column < picture.w; ++column) {
                total +=
                    static_cast<const std::uint8_t*>(picture.pixels)[row * picture.pitch + column * 4 + 3];
            }
        }
        return total;
    };
    for (const char* text : {"للكبار", "شاطئ البحر", "لٌّ", "לְךָ"}) {
        SCOPED_TRACE(text);
        SDL_Surface* drawn = Drawn("Text", text);
        ASSERT_NE(drawn, nullptr);
        // The reference is drawn with the font, script and size the label should end up with,
        // otherwise the two sums could not be compared. The direction can be fixed to right to
        // left because all the texts here are Hebrew or Arabic.
        Engine::Font* font = FontChain::Choose(nullptr, TextScript::Of(text), text);
        TTF_Font* face = font->AtSize(48);
        TTF_SetFontScriptName(face, TextScript::Of(text).tag);
        TTF_SetFontDirection(face, TTF_DIRECTION_RTL);
        SDL_Surface* whole = TTF_RenderUTF8_Blended(face, text, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(inkOf(*drawn), inkOf(*whole));
        // The label may be taller than the plain rendering, as extra empty rows add no ink.
        EXPECT_GE(drawn->h, whole->h);
        SDL_FreeSurface(whole);
    }
}

TEST_F(TextShapingTest, EachScriptIsDrawnInAFontThatHasItsLetters) {
    LoadObjects(R"({"name": "Empty"})");
    struct Case {
        const char* text;
        const char* font;
    };
    // The last case starts with a Latin letter, so its script is Latn, yet the font must be the
    // one that also has the Chinese letters: the choice looks at the whole text, not just at its
    // script.
    const Case cases[] = {{"The Night Sky", "DejaVuSans"},
                          {"سماء الليل", "DejaVuSans"},
                          {"שמי הלילה", "DejaVuSans"},
                          {"夜空 · 第3幕", "wqy-microhei"},
                          {"Nookfinder 夜空", "wqy-microhei"}};
    for (const Case& test : cases) {
        Engine::Font* chosen = FontChain::Choose(nullptr, TextScript::Of(test.text), test.text);
        ASSERT_NE(chosen, nullptr) << test.text;
        EXPECT_EQ(chosen->name(), test.font) << test.text;
        EXPECT_TRUE(FontChain::MissingGlyphs(*chosen, test.text).empty()) << test.text;
    }
    // A letter no font of the chain has: the font missing fewest, and the letter reported.
    const std::string linearB = "A \xF0\x90\x80\x80";
    Engine::Font* chosen = FontChain::Choose(nullptr, TextScript::Of(linearB), linearB);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(FontChain::MissingGlyphs(*chosen, linearB), std::vector<char32_t>{0x10000});
}

TEST_F(TextShapingTest, ALatinNameInAHebrewSentenceKeepsItsOrderAndTheSentenceRunsRightToLeft) {
    LoadObjects(R"({"name": "Empty"})");
    const std::string sentence = "אהבתם את Nookfinder?";
    std::vector<Engine::TextLayout::Placed> runs;
    SDL_Surface* picture = Engine::TextLayout::Draw(sentence, {nullptr, 40, 0, 0, true}, runs);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(runs.size(), 3u);
    const auto text = [&](const Engine::TextLayout::Placed& run) {
        // A run's begin and end are byte offsets into the UTF-8 sentence, with end exclusive, so
        // they must not be read as letter counts.
        return sentence.substr(run.begin, run.end - run.begin);
    };
    // Runs are listed from left to right as seen, so the question mark that ends the sentence
    // comes first and the Hebrew opening comes last, together with the space before the name.
    EXPECT_EQ(text(runs[0]), "?");
    EXPECT_EQ(text(runs[1]), "Nookfinder");
    EXPECT_FALSE(runs[1].rightToLeft);
    EXPECT_EQ(text(runs[2]), "אהבתם את ");
    EXPECT_TRUE(runs[2].rightToLeft);
    EXPECT_LT(runs[0].x, runs[1].x);
    EXPECT_LT(runs[1].x, runs[2].x);
    EXPECT_EQ(runs[2].x + runs[2].width, picture->w) << "the runs fill the line";
    // Unlike the copies from PictureOf, a picture returned by Draw belongs to the caller.
    SDL_FreeSurface(picture);
}

TEST_F(TextShapingTest, LongTextsWrapAtSpacesAndChineseBetweenCharacters) {
    LoadObjects(R"({"name": "Empty"})");
    struct Case {
        const char* text;
        int width;
    };
    for (const Case& test : {Case{"The little fox hides behind the big old oak tree", 300},
                             Case{"森林里住着一只小狐狸它喜欢和朋友们玩捉迷藏", 200},
                             Case{"الثعلب الصغير يختبئ خلف شجرة البلوط الكبيرة", 260}}) {
        std::vector<Engine::TextLayout::Placed> runs;
        // Width 0 means no wrapping. This picture shows that the text really is wider than the
        // limit and gives the height of a single line to measure the wrapped one against.
        SDL_Surface* one = Engine::TextLayout::Draw(test.text, {nullptr, 32, 0, 1, false}, runs);
        SDL_Surface* wrapped = Engine::TextLayout::Draw(test.text, {nullptr, 32, test.width, 1, false}, runs);
        ASSERT_NE(one, nullptr);
        ASSERT_NE(wrapped, nullptr);
        EXPECT_GT(one->w, test.width) << test.text;
        EXPECT_LE(wrapped->w, test.width) << test.text;
        // Twice the height of one line means at least one break was made. The Chinese text has no
        // spaces, so its break can only fall between two characters.
        EXPECT_GE(wrapped->h, 2 * one->h) << test.text;
        SDL_FreeSurface(one);
        SDL_FreeSurface(wrapped);
    }
}

// Both labels stand in one scene with the same size and settings, so the link markup is the only
// difference between them.
TEST_F(TextShapingTest, RichTextLinksAreDrawnAsTheirWords) {
    LoadObjects(
        R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
        "children": [)" +
        Element("Plain", R"("sizeDelta": [1000, 200])",
                R"({"type": "Text", "fontSize": 48, "horizontalOverflow": "Overflow", "text": "Tap here"})") +
        "," +
        Element(
            "Rich", R"("sizeDelta": [1000, 200])",
            R"({"type": "RichText", "fontSize": 48, "horizontalOverflow": "Overflow", "text": "Tap <link=\"7\">here</link>"})") +
        "]}");
    SDL_Surface* plain = PictureOf(*Get<Engine::Text>("Canvas/Plain"));
    SDL_Surface* rich = PictureOf(*Get<Engine::RichText>("Canvas/Rich"));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(rich, nullptr);
    // Equal pictures also need equal width and height, so the tags may leave neither ink nor a
    // gap.
    EXPECT_TRUE(SamePixels(plain, rich));
}

} // namespace
