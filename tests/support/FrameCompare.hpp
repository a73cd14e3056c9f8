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

// Where `seen` does not show what `expected` shows, as a seam or a missing part would: pixels whose colour
// no pixel of `expected` at most one pixel away has (each channel within 8). A few of them scattered come
// from an edge moved by a fraction of a pixel, or a thin line taken a pixel over when a picture is drawn
// smaller; more than `share` of one row, of one column or of the whole frame are reported. Empty when none.
std::string FindSeamsAndGaps(const Frame& expected, const Frame& seen, double share = 0.0);

} // namespace TestSupport
