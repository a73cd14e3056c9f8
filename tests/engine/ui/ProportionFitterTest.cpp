// A picture that keeps its proportions on any screen: covering the canvas whole (the menu's background
// in portrait), or fitting inside it; and again after the screen turns.

#include "UiFixture.hpp"

#include "engine/render/Screen.hpp"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class ProportionFitterTest : public UiFixture {};

TEST_F(ProportionFitterTest, KeepsItsProportionsCoveringOrInsideTheCanvasOnEveryScreenShape) {
    constexpr float kRatio = 16.0f / 9.0f;
    const std::string fitter = R"({"type": "ProportionFitter", "aspectRatio": 1.7777778, "aspectMode": ")";
    LoadObjects(ScaledCanvas(
        "Canvas", Element("Cover", R"("sizeDelta": [10, 10])", fitter + R"(EnvelopeParent"})") + "," +
                      Element("Inside", R"("sizeDelta": [10, 10])", fitter + R"(FitInParent"})")));
    struct Shape {
        int width;
        int height;
    };
    for (const Shape shape : {Shape{1280, 720}, Shape{720, 1280}, Shape{1170, 2532}, Shape{1024, 768}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Screen::SetSize(shape.width, shape.height);
        harness.Step();
        const Rect canvas = RectOf("Canvas")->rect();
        const Rect cover = RectOf("Canvas/Cover")->rect();
        const Rect inside = RectOf("Canvas/Inside")->rect();
        EXPECT_NEAR(cover.width / cover.height, kRatio, 1e-3f);
        EXPECT_NEAR(inside.width / inside.height, kRatio, 1e-3f);
        // One side matches the canvas, the other covers it or stays within it.
        EXPECT_NEAR(std::min(cover.width - canvas.width, cover.height - canvas.height), 0, 0.05f);
        EXPECT_NEAR(std::max(inside.width - canvas.width, inside.height - canvas.height), 0, 0.05f);
        EXPECT_EQ(RectOf("Canvas/Cover")->localPosition().x, RectOf("Canvas")->rect().center().x)
            << "centred";
    }
}

} // namespace
