/*
 * Checks how a UI layer drifts with input, first fed by hand and then by a panning camera. The
 * component works on the difference between the last two inputs, adds it scaled on each frame, and
 * caps the total distance from where the layer began. The camera test covers the same path from a
 * touch, through the camera's published pan, to the layer's position.
 */
#include "game/motion/UIParallax.hpp"

#include "support/MotionScene.hpp"

#include "toolkit/camera/CameraManned.hpp"

#include "engine/scene/SceneManager.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

using Brambleton::TovelLauncher::Menu::UIParallax;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class UIParallaxTest : public MotionTestSupport::MotionScene {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use both pointers
    // unchecked. The cast gives null if the layer was not loaded with a RectTransform.
    void SetUp() override {
        Load(R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
            "children": [{"name": "Layer", "transform": {"type": "RectTransform", "anchoredPosition": [10, 20]},
              "components": [{"type": "UIParallax", "offsetFactor": 2, "radius": 5}]}]})");
        parallax = Get<UIParallax>("Canvas/Layer");
        layer = dynamic_cast<RectTransform*>(Find("Canvas/Layer")->transform());
        ASSERT_NE(parallax, nullptr);
        ASSERT_NE(layer, nullptr);
    }

    // Drift from the layer's starting place, which SetUp puts at (10, 20) so that a layer that
    // forgot its origin would show.
    Vector2 Moved() const { return layer->anchoredPosition() - Vector2{10, 20}; }

    UIParallax* parallax = nullptr;
    RectTransform* layer = nullptr;
};

TEST_F(UIParallaxTest, TheLastInputStepIsAddedEveryFrameUntilTheNextInput) {
    // The step from the initial zero is 1 in x, times the factor 2, so the layer gains 2 on each
    // frame. The 7 in z has no effect.
    parallax->InputAxis({1, 0, 7});
    harness.Step();
    EXPECT_NEAR(Moved().x, 2, 1e-4f);
    harness.Step();
    EXPECT_NEAR(Moved().x, 4, 1e-4f);
    // The same input again: no step between the last two, so the layer rests.
    parallax->InputAxis({1, 0, 0});
    harness.Step(3);
    EXPECT_NEAR(Moved().x, 4, 1e-4f);
    EXPECT_NEAR(Moved().y, 0, 1e-4f);
}

TEST_F(UIParallaxTest, TheDriftStaysWithinTheScaledRadius) {
    parallax->InputAxis({0, 3, 0});
    harness.Step(10);
    // Each frame adds 3 * 2 = 6, so ten frames would reach 60; the cap is the radius 5 times the
    // factor 2.
    EXPECT_NEAR(Moved().magnitude(), 10, 1e-3f);
    EXPECT_NEAR(Moved().x, 0, 1e-4f);
    parallax->InputAxis({0, 0, 0});
    harness.Step();
    // The step back is -3, or -6 once scaled, and starts from the capped 10 rather than the
    // uncapped sum, leaving 4.
    EXPECT_NEAR(Moved().y, 4, 1e-3f);
}

// A panning camera that publishes on the "camera" channel and a parallax layer that listens to it.
class UIParallaxWithCameraTest : public MotionTestSupport::MotionScene {};

// The id "camera" has to match in three places: the channel data, the camera's inputGiverType and
// the layer's target. Otherwise the layer never becomes a receiver.
TEST_F(UIParallaxWithCameraTest, TheLayerDriftsWithTheCamerasPublishedPan) {
    content.Write("Resources/GUIDData/Channels.json",
                  R"({"type": "GUIDData", "data": {"_data": [{"name": "Camera", "id": "camera"}]}})");
    content.Write("Scenes/Pan.json", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 3},
                        {"type": "CameraManned", "useRotation": false, "sensibility": 0.5,
                         "inputGiverType": {"value": "camera"},
                         "targets": [{"target": "Target", "delimitor": "Target:Delimitor"}]}]},
        {"name": "Target", "components": [{"type": "Delimitor", "useElasticity": false,
                                           "bounds": [-100, -100, 200, 200]}]},
        {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
         "children": [{"name": "Layer", "transform": {"type": "RectTransform"},
           "components": [{"type": "UIParallax", "target": {"value": "camera"}, "radius": 1000}]}]}]})");
    ASSERT_TRUE(harness.LoadScene("Scenes/Pan.json"));
    auto* camera = Engine::SceneManager::Current().FindObjectOfType<Brambleton::Tools::CameraManned>();
    auto* parallax = Get<UIParallax>("Canvas/Layer");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(parallax, nullptr);
    // The layer has signed up with the camera by the end of this frame, before any touch can
    // publish a pan.
    harness.Step();
    ASSERT_EQ(camera->Receivers().size(), 1u);

    harness.TouchDown(0, Pixel(0, 0));
    harness.Step();
    for (int frame = 1; frame <= 6; ++frame) {
        // Each position is measured from the start of the drag, so the finger moves 30 pixels a
        // frame, up to 180.
        harness.TouchMove(0, Pixel(0, 0) + Vector2{30, 0} * static_cast<float>(frame));
        harness.Step();
    }
    EXPECT_EQ(parallax->inputAxis, (Vector2{camera->translationValues.x, camera->translationValues.y}));
    const auto* layer = dynamic_cast<RectTransform*>(Find("Canvas/Layer")->transform());
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->anchoredPosition().x, 0);
    // The exact comparison shows that the layer stands where the component computed, with nothing
    // else moving it.
    EXPECT_EQ(layer->anchoredPosition(), parallax->inputDestination);
}

} // namespace
