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

// Input answered by one component is reset for the rest of the frame; what is held stays held, and the
// next frame reads afresh. Keys read by name see the same key.
TEST(InputTest, AResetHidesThisFramesPressesUntilTheNextFrame) {
    Engine::Harness harness;
    harness.KeyDown(Engine::KeyCode::Escape);
    harness.MouseDown(0, {10, 20});
    harness.Step();
    EXPECT_TRUE(Engine::Input::GetKeyDown("escape"));
    EXPECT_FALSE(Engine::Input::GetKeyDown("esc")) << "an unknown name is no key";
    Engine::Input::ResetInputAxes();
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
    EXPECT_FALSE(Engine::Input::GetButtonDown("Cancel"));
    EXPECT_FALSE(Engine::Input::GetKeyDown("escape"));
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Engine::Input::GetKey(Engine::KeyCode::Escape));
    EXPECT_TRUE(Engine::Input::GetMouseButton(0));
    harness.KeyUp(Engine::KeyCode::Escape);
    harness.Step();
    EXPECT_TRUE(Engine::Input::GetKeyUp(Engine::KeyCode::Escape));
}

} // namespace
