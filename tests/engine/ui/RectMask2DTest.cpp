/*
 * Draws a small scene of nested masks into a headless render target and checks that clipping
 * applies to pixels, raycasts and taps alike. The fixture attaches the renderer, loads the scene
 * and steps once, so a test starts with a finished frame. The same coordinates are then used to
 * read a colour and to ask the event system what lies there.
 */
#include "UiFixture.hpp"

#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace Engine;

namespace {

// Anchored and pivoted at the parent's lower-left corner, so the position is from that corner.
std::string Box(const std::string& name, int x, int y, int size, const std::string& components,
                const std::string& children = "") {
    const std::string at = std::to_string(x) + ", " + std::to_string(y);
    const std::string extent = std::to_string(size) + ", " + std::to_string(size);
    return Element(name,
                   R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [)" + extent +
                       R"(], "anchoredPosition": [)" + at + "]",
                   components, children);
}

// The caller passes the three channels as comma-separated text, such as "1, 0, 0"; the alpha of 1
// is added here.
std::string Colour(const char* rgb) {
    return std::string(R"({"type": "Image", "color": [)") + rgb + ", 1]}";
}

// On a 100 x 100 frame: a blue mask over pixels 10..60 holds a green button over 30..90 and an inner
// mask over 5..25 x 10..30 (cut to 10..25 by the outer one), which holds a red square over 5..45 x 10..50.
class RectMask2DTest : public UiFixture {
protected:
    // The renderer is attached before the scene is loaded, and the step then produces the frame
    // that ColourAt reads. Box positions add up: Green at 20 inside Mask at 10 starts at pixel 30,
    // and Inner at -5 starts at pixel 5.
    RectMask2DTest() {
        Result<std::unique_ptr<RenderSystem>> made = RenderSystem::CreateHeadless(100, 100);
        EXPECT_TRUE(made) << (made ? "" : made.error());
        graphics = std::move(*made);
        graphics->Attach(harness.runtime());
        const std::string red = Box("Red", 0, 0, 40, Colour("1, 0, 0"));
        const std::string inner = Box("Inner", -5, 0, 20, R"({"type": "RectMask2D"})", red);
        const std::string green = Box("Green", 20, 20, 60, Colour("0, 1, 0") + R"(, {"type": "Button"})");
        LoadObjects(
            R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
            "children": [)" +
            Box("Mask", 10, 10, 50, Colour("0, 0, 1") + R"(, {"type": "RectMask2D"})", green + "," + inner) +
            "]}");
        harness.Step();
    }

    // Reduces a pixel to three digits, one per channel, so blue reads as "001" and small rounding
    // in the colours doesn't matter. A failed read returns an empty string, which matches none of
    // the expected colours.
    std::string ColourAt(int x, int y) const {
        Result<Color32> pixel = graphics->target().ReadPixel(x, y);
        EXPECT_TRUE(pixel) << (pixel ? "" : pixel.error());
        const auto lit = [](int channel) { return channel > 128 ? '1' : '0'; };
        return pixel ? std::string{lit(pixel->r), lit(pixel->g), lit(pixel->b)} : "";
    }

    // Gives a name even when nothing is hit, so the result can be compared as text without a null
    // check.
    std::string HitAt(Vector2 point) const {
        const GameObject* hit = EventSystem::current()->RaycastTopmost(point);
        return hit != nullptr ? hit->name() : "nothing";
    }

    std::unique_ptr<RenderSystem> graphics;
};

TEST_F(RectMask2DTest, ChildrenAreDrawnAndHitOnlyInsideTheirMasks) {
    struct Probe {
        const char* what;
        int x, y;
        const char* colour; // red, green, blue lit
        const char* hit;
    };
    // The point (35, 20) lies within the red square's own extent but right of the inner mask's
    // edge at 25, and below Green, which starts at 30. Only the blue mask image is left to see and
    // to hit there.
    const Probe probes[] = {
        {"green inside the mask", 40, 40, "010", "Green"},
        {"green beyond the mask", 70, 70, "000", "nothing"},
        {"red inside both masks", 15, 20, "100", "Red"},
        {"red beyond the inner mask", 35, 20, "001", "Mask"},
        {"red beyond the outer mask", 7, 20, "000", "nothing"},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_EQ(ColourAt(probe.x, probe.y), probe.colour);
        // The half moves the point from the pixel's corner to its centre, so the raycast tests the
        // spot whose colour was read.
        EXPECT_EQ(HitAt({static_cast<float>(probe.x) + 0.5f, static_cast<float>(probe.y) + 0.5f}), probe.hit);
    }

    int clicks = 0;
    Get<Button>("Canvas/Mask/Green")->onClick.AddListener([&clicks] { ++clicks; });
    // The point (70, 70) is inside Green's own 30..90 but beyond the mask's edge at 60. The second
    // tap shows that the button does respond where it is visible.
    harness.Tap({70, 70});
    EXPECT_EQ(clicks, 0) << "a tap where the button is clipped away";
    harness.Tap({40, 40});
    EXPECT_EQ(clicks, 1);
}

} // namespace
