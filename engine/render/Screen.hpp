#pragma once
// The drawable area in pixels and its density; the window backend (or a headless run) keeps it current.

namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    // Dots per inch of the display.
    static float dpi();

    // Sizes below one pixel are raised to one, so aspect ratios stay finite.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

} // namespace Engine
