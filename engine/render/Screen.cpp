#include "engine/render/Screen.hpp"

#include <algorithm>

namespace Engine {
namespace {

// The headless defaults: a 720p landscape phone at medium density.
int screenWidth = 1280;
int screenHeight = 720;
float screenDpi = 160.0f;

} // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}
float Screen::dpi() {
    return screenDpi;
}

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
    screenDpi = dpi;
}

} // namespace Engine
