// Only a video driver that shows something is a display: SDL's "offscreen" and "dummy" drivers report
// one, but a window on them is seen by nobody, so the game plays its headless demo instead.

#include "app/WindowRun.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(DisplayAvailableTest, DriversThatShowNothingAreNoDisplay) {
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    const std::string previous = saved != nullptr ? saved : "";
    for (const char* driver : {"offscreen", "dummy"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_FALSE(Brambleton::Nookfinder::App::DisplayAvailable()) << driver;
    }
    saved != nullptr ? setenv("SDL_VIDEODRIVER", previous.c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
}

} // namespace
