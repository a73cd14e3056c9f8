// Drawing a text again after it changed (laying it out, shaping each run, composing the picture), for a
// short title and a wrapped pop-up sentence in Latin, Arabic, Hebrew and Chinese: time per text.

#include "engine/runtime/Runtime.hpp"
#include "engine/ui/TextLayout.hpp"

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Sample {
    const char* name;
    const char* text;
    bool rightToLeft;
};

const Sample kSamples[] = {
    {"LatinTitle", "The Night Sky · Act 3", false},
    {"ArabicTitle", "سماء الليل · الفصل ٣", true},
    {"HebrewTitle", "שמי הלילה · מערכה 3", true},
    {"ChineseTitle", "夜空 · 第3幕", false},
    {"LatinSentence", "Do you enjoy Nookfinder? A rating on the store helps us a lot.", false},
    {"HebrewSentence", "נהנים מ־Nookfinder? דירוג בחנות עוזר לנו מאוד.", true},
    {"ChineseSentence", "喜欢 Nookfinder 吗？在应用商店评分对我们帮助很大。", false},
};

void DrawText(benchmark::State& state) {
    Engine::Runtime runtime;
    const Sample& sample = kSamples[state.range(0)];
    state.SetLabel(sample.name);
    std::vector<Engine::TextLayout::Placed> runs;
    const Engine::TextLayout::Style style{nullptr, 46, 640, 1, sample.rightToLeft};
    for (auto _ : state) {
        SDL_Surface* picture = Engine::TextLayout::Draw(sample.text, style, runs);
        benchmark::DoNotOptimize(picture);
        SDL_FreeSurface(picture);
    }
}

BENCHMARK(DrawText)->DenseRange(0, static_cast<int>(std::size(kSamples)) - 1)->Unit(benchmark::kMicrosecond);

} // namespace
