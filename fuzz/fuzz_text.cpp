// Text shaping and layout of any bytes taken as UTF-8 (invalid sequences, mixed directions, combining
// marks, very long lines): a picture or none, and runs that lie inside the text.
// The first two bytes choose the style.

#include "engine/runtime/Runtime.hpp"
#include "engine/ui/TextLayout.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and never destroyed: a static engine would outlive the registries it uses at exit.
    static Engine::Runtime* runtime = new Engine::Runtime();
    (void)runtime;
    static std::vector<Engine::TextLayout::Placed> placed;
    if (size < 2) {
        return 0;
    }
    const Engine::TextLayout::Style style{nullptr, 8 + data[0] % 64,
                                          (data[1] & 1) != 0 ? 40 + data[1] * 4 : 0, (data[1] >> 1) % 3,
                                          (data[1] & 8) != 0};
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    SDL_Surface* picture = Engine::TextLayout::Draw(text, style, placed);
    for (const Engine::TextLayout::Placed& run : placed) {
        if (run.begin > run.end || run.end > text.size() || run.width < 0 || run.height < 0) {
            __builtin_trap();
        }
        // Prefix widths of shaped text need not grow with the prefix (kerning, marks): only that it answers.
        (void)Engine::TextLayout::Span(text, run, run.begin, run.end);
    }
    SDL_FreeSurface(picture);
    return 0;
}
