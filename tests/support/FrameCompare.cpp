/*
 * Turns a render target into an array of pixels and reports where one frame shows something
 * another does not. Unmatched pixels are counted per row, per column and in total, because a seam
 * fills one line while barely changing the whole frame. The result is text meant for a test
 * failure message, and is empty when no count passes the limit.
 */
#include "support/FrameCompare.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace TestSupport {

Frame ReadFrame(const Engine::RenderTarget& target) {
    Frame frame{target.width(), target.height(), {}};
    frame.pixels.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    // A null rectangle reads the whole target. The pitch is 4 bytes per pixel with no padding,
    // matching the tightly packed vector, which must already have its full size.
    SDL_RenderReadPixels(target.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                         frame.width * 4);
    return frame;
}

std::string FindSeamsAndGaps(const Frame& expected, const Frame& seen, double share) {
    // Must come first: the same coordinates index both frames below.
    if (expected.width != seen.width || expected.height != seen.height) {
        return "the frames differ in size";
    }
    // Alpha is ignored. A channel difference of 8 still matches, 9 does not.
    const auto near = [](Engine::Color32 a, Engine::Color32 b) {
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
    };
    const auto at = [](const Frame& frame, int x, int y) {
        return frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                            static_cast<std::size_t>(x)];
    };
    std::vector<int> byRow(static_cast<std::size_t>(seen.height));
    std::vector<int> byColumn(static_cast<std::size_t>(seen.width));
    int count = 0;
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // The bounds are tested before the pixel is read, so at the borders fewer than
                    // nine neighbours are tried. A line at column 10 in one frame matches the same
                    // line at column 11 in the other.
                    matched = nx >= 0 && ny >= 0 && nx < seen.width && ny < seen.height &&
                              near(at(expected, nx, ny), at(seen, x, y));
                }
            }
            if (!matched) {
                ++count;
                ++byRow[static_cast<std::size_t>(y)];
                ++byColumn[static_cast<std::size_t>(x)];
            }
        }
    }
    // Strictly more than the share: with 0.25 of a 400 pixel row, 100 unmatched pixels pass and
    // 101 are reported. With a share of 0, a single one is enough.
    const auto over = [share](int unmatched, int of) { return unmatched > share * of; };
    // The worst lines first.
    std::vector<std::pair<int, std::string>> lines;
    for (int y = 0; y < seen.height; ++y) {
        if (over(byRow[static_cast<std::size_t>(y)], seen.width)) {
            lines.emplace_back(byRow[static_cast<std::size_t>(y)],
                               "row " + std::to_string(y) + " from the top");
        }
    }
    for (int x = 0; x < seen.width; ++x) {
        if (over(byColumn[static_cast<std::size_t>(x)], seen.height)) {
            lines.emplace_back(byColumn[static_cast<std::size_t>(x)], "column " + std::to_string(x));
        }
    }
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string found;
    if (over(count, seen.width * seen.height)) {
        found += std::to_string(count) + " pixels of " + std::to_string(seen.width * seen.height) + ";";
    }
    // At most five lines are named, which keeps the message short when a large area differs.
    for (std::size_t index = 0; index < std::min<std::size_t>(lines.size(), 5); ++index) {
        found += " " + lines[index].second + ": " + std::to_string(lines[index].first) + ";";
    }
    return found;
}

} // namespace TestSupport
