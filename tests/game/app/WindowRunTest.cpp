#include "app/WindowRun.hpp"

#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// SDL's "offscreen" and "dummy" drivers report a display, but a window on them is seen by nobody, so the
// game plays its headless demo instead.
TEST(WindowRunTest, DriversThatShowNothingAreNoDisplay) {
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    const std::string previous = saved != nullptr ? saved : "";
    for (const char* driver : {"offscreen", "dummy"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_FALSE(Brambleton::Nookfinder::App::DisplayAvailable()) << driver;
    }
    saved != nullptr ? setenv("SDL_VIDEODRIVER", previous.c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
}

TEST(WindowRunTest, F12PicturesNeverOverwriteThoseOfAnEarlierRun) {
    TestSupport::TempContent folder;
    EXPECT_EQ(Brambleton::Nookfinder::App::NextScreenshotFile(folder.root()),
              folder.root() / "screenshot-1.png");
    folder.Write("screenshot-1.png", "earlier run");
    folder.Write("screenshot-2.png", "earlier run");
    EXPECT_EQ(Brambleton::Nookfinder::App::NextScreenshotFile(folder.root()),
              folder.root() / "screenshot-3.png");
}

} // namespace
