// The slider as a finger uses it: a press sets the value where it lands, a drag follows the finger, the
// fill and the handle show the value, and every change is told once; values from code stay in range.

#include "tests/engine/ui/UiFixture.hpp"

#include "engine/ui/Slider.hpp"

#include <vector>

namespace {

using Engine::Slider;

class SliderTest : public UiFixture {
protected:
    // A bar 400 wide in the middle of the screen (x 440 to 840), range 0 to 10.
    SliderTest() {
        LoadObjects(
            R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
            "children": [{"name": "Bar", "transform": {"type": "RectTransform", "sizeDelta": [400, 40]},
              "components": [{"type": "Image", "raycastTarget": true},
                             {"type": "Slider", "maxValue": 10, "value": 5, "fillRect": "Canvas/Bar/Fill",
                              "handleRect": "Canvas/Bar/Handle"}],
              "children": [{"name": "Fill", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                              "sizeDelta": [0, 0]}, "components": [{"type": "Image"}]},
                           {"name": "Handle", "transform": {"type": "RectTransform", "sizeDelta": [30, 50]},
                              "components": [{"type": "Image"}]}]}]})");
        slider = Get<Slider>("Canvas/Bar");
        slider->onValueChanged.AddListener([this](float value) { told.push_back(value); });
    }

    Slider* slider = nullptr;
    std::vector<float> told;
};

TEST_F(SliderTest, APressAndADragSetTheValueAndItShows) {
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_FLOAT_EQ(RectOf("Canvas/Bar/Fill")->anchorMax().x, 0.5f);
    harness.TouchDown(0, {540, 360}); // a quarter along
    harness.Step();
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    for (const float x : {600.f, 700.f, 900.f}) {
        harness.TouchMove(0, {x, 365});
        harness.Step();
    }
    harness.TouchUp(0, {900, 365});
    harness.Step();
    EXPECT_FLOAT_EQ(slider->value(), 10) << "beyond the right edge is the maximum";
    EXPECT_FLOAT_EQ(RectOf("Canvas/Bar/Fill")->anchorMax().x, 1);
    EXPECT_FLOAT_EQ(RectOf("Canvas/Bar/Handle")->anchorMin().x, 1);
    ASSERT_FALSE(told.empty());
    EXPECT_FLOAT_EQ(told.front(), 2.5f);
    EXPECT_FLOAT_EQ(told.back(), 10);
}

TEST_F(SliderTest, ValuesFromCodeStayInTheRangeAndANewRangeKeepsTheValueInside) {
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetValue(0);
    EXPECT_EQ(told.size(), 1u) << "no change, nothing told";
    slider->SetValue(8);
    slider->SetRange(0, 1);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
    slider->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(RectOf("Canvas/Bar/Handle")->anchorMax().x, 0.25f);
}

} // namespace
