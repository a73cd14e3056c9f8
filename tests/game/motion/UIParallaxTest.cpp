#include "game/motion/UIParallax.hpp"

#include "MotionScene.hpp"

#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

using Brambleton::Nookfinder::UIParallax;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class UIParallaxTest : public MotionTestSupport::MotionScene {
protected:
    void SetUp() override {
        Load(R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
            "children": [{"name": "Layer", "transform": {"type": "RectTransform", "anchoredPosition": [10, 20]},
              "components": [{"type": "UIParallax", "offsetFactor": 2, "radius": 5}]}]})");
        parallax = Get<UIParallax>("Canvas/Layer");
        layer = dynamic_cast<RectTransform*>(Find("Canvas/Layer")->transform());
        ASSERT_NE(parallax, nullptr);
        ASSERT_NE(layer, nullptr);
    }

    Vector2 Moved() const { return layer->anchoredPosition() - Vector2(10, 20); }

    UIParallax* parallax = nullptr;
    RectTransform* layer = nullptr;
};

TEST_F(UIParallaxTest, TheLastInputStepIsAddedEveryFrameUntilTheNextInput) {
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
    EXPECT_NEAR(Moved().magnitude(), 10, 1e-3f);
    EXPECT_NEAR(Moved().x, 0, 1e-4f);
    parallax->InputAxis({0, 0, 0});
    harness.Step();
    EXPECT_NEAR(Moved().y, 4, 1e-3f);
}

} // namespace
