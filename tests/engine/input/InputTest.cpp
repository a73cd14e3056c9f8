#include "engine/input/Input.hpp"
#include "engine/runtime/Harness.hpp"

#include <gtest/gtest.h>

namespace {

// A touchpad tap: the press and the release arrive before one frame. The release shows in the next
// frame, as a finger's would, so that whatever reads the press also sees the release.
TEST(InputTest, AButtonPressedAndReleasedWithinOneFrameShowsItsReleaseInTheNext) {
    Engine::Harness harness;
    harness.MouseDown(0, {10, 20});
    harness.MouseUp(0, {10, 20});
    harness.Step();
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Engine::Input::GetMouseButton(0));
    EXPECT_FALSE(Engine::Input::GetMouseButtonUp(0));
    harness.Step();
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Engine::Input::GetMouseButton(0));
    EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));
    harness.Step();
    EXPECT_FALSE(Engine::Input::GetMouseButtonUp(0));
}

} // namespace
