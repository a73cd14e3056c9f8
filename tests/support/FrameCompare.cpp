#include "support/FrameCompare.hpp"

#include <SDL.h>

#include <cstdlib>

namespace TestSupport {

Frame ReadFrame(const Engine::RenderTarget& target) {
    Frame frame{target.width(), target.height(), {}};
    frame.pixels.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    SDL_RenderReadPixels(target.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                         frame.width * 4);
    return frame;
}

std::string FindUnmatchedPixels(const Frame& expected, const Frame& seen, int tolerance) {
    if (expected.width != seen.width || expected.height != seen.height) {
        return "the frames differ in size";
    }
    const auto near = [tolerance](Engine::Color32 a, Engine::Color32 b) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    };
    const auto at = [](const Frame& frame, int x, int y) {
        return frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                            static_cast<std::size_t>(x)];
    };
    std::string found;
    int count = 0;
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            const Engine::Color32 colour = at(seen, x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    matched = nx >= 0 && ny >= 0 && nx < seen.width && ny < seen.height &&
                              near(at(expected, nx, ny), colour);
                }
            }
            if (!matched && ++count <= 5) {
                found += " (" + std::to_string(x) + ", " + std::to_string(y) + " from the top)";
            }
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels unmatched, as at" + found;
}

} // namespace TestSupport
