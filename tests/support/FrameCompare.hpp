#pragma once
// Reading a whole drawn frame, and comparing two frames of the same scene drawn in different ways.

#include "engine/math/Color.hpp"
#include "engine/render/RenderTarget.hpp"

#include <string>
#include <vector>

namespace TestSupport {

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Engine::Color32> pixels; // rows from the top
};

// What was drawn into the target (before it is shown, for a window).
Frame ReadFrame(const Engine::RenderTarget& target);

// The pixels of `seen` whose colour no pixel of `expected` at most one pixel away has (each channel
// within `tolerance`): a seam or a missing part shows there, an edge moved by a fraction of a pixel does not.
// Empty when all are found; else a description of the first few, with their count.
std::string FindUnmatchedPixels(const Frame& expected, const Frame& seen, int tolerance = 8);

} // namespace TestSupport
