/*
 * Drives a scroll view with simulated touches and checks dragging, coasting, catching, the three
 * movement types, normalized positions and the wheel. The content's height comes from a layout
 * group and a fitter, so the number of cards sets how far it scrolls. Touches are in screen pixels
 * and scroll positions in canvas units, so a drag of 100 pixels is worth 150 units. Input takes
 * effect when the harness steps, so the drags move one frame at a time and positions are read
 * after a step.
 */
#include "UiFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A 600 x 400 vertical scroll view at the screen centre (canvas scale 2/3, so 400 x 267 pixels), whose
// content is a column of 600 x 200 cards that grows with them: scrolling goes from 0 (first card at the
// top) to 200 x cards - 400.
std::string ScrollScene(int cards, const std::string& scrollFields = R"("movementType": "Elastic")") {
    std::string list;
    for (int index = 0; index < cards; ++index) {
        list += (index > 0 ? "," : "") + Element("Card" + std::to_string(index), R"("sizeDelta": [600, 200])",
                                                 R"({"type": "Image"}, {"type": "Button"})");
    }
    // The content hangs from the view's top edge with its pivot there, so it grows downwards and
    // its anchored y is the distance scrolled: 0 at the first card, larger as the content moves
    // up.
    const std::string content = Element(
        "Content", R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0])",
        R"({"type": "VerticalLayoutGroup", "childControlHeight": false, "childForceExpandHeight": false},
                   {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"})",
        list);
    return ScaledCanvas("Canvas",
                        Element("Scroll", R"("sizeDelta": [600, 400])",
                                R"({"type": "Image", "color": [0.2, 0.2, 0.2, 1]}, {"type": "RectMask2D"},
                                             {"type": "ScrollRect", "content": "Canvas/Scroll/Content",
                                              "horizontal": false, )" +
                                    scrollFields + "}",
                                content));
}

// Screen pixels per canvas unit.
constexpr float kScale = 2.0f / 3.0f;

class ScrollRectTest : public UiFixture {
protected:
    // Keeps pointers into the scene it has just loaded, so a test that loads again must go through
    // here to have them point at the new objects.
    void Load(int cards, const std::string& scrollFields = R"("movementType": "Elastic")") {
        LoadObjects(ScrollScene(cards, scrollFields));
        scroll = Get<ScrollRect>("Canvas/Scroll");
        content = RectOf("Canvas/Scroll/Content");
    }

    // Presses, moves in even steps one frame apart, and lets go when asked.
    void Drag(Vector2 from, Vector2 to, int frames, bool release) {
        harness.TouchDown(0, from);
        harness.Step();
        for (int frame = 1; frame <= frames; ++frame) {
            harness.TouchMove(
                0, Vector2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            harness.Step();
        }
        if (release) {
            harness.TouchUp(0, to);
            harness.Step();
        }
    }

    // Negative values mean the content was pulled down past its top.
    float scrolled() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerInCanvasUnitsAndClicksNothing) {
    Load(6);
    std::vector<std::string> clicked;
    for (int index = 0; index < 6; ++index) {
        const std::string name = "Card" + std::to_string(index);
        // The name is captured by value because it ends with each turn of the loop, while the list
        // outlives the listeners' use here and is shared by reference.
        Get<Button>("Canvas/Scroll/Content/" + name)->onClick.AddListener([&clicked, name] {
            clicked.push_back(name);
        });
    }
    ASSERT_FLOAT_EQ(content->rect().height, 1200) << "the content grew with its cards";
    // Local and anchored position differ by a constant while the view stands still, so the same
    // difference after the drag shows that both moved together.
    const float anchorOffset = content->localPosition().y - scrolled();

    // Pressed on a card (a button), moved up 100 pixels and sideways 60.
    Drag({640, 300}, {700, 400}, 5, false);
    EXPECT_NEAR(scrolled(), 100 / kScale, 0.01f);
    EXPECT_EQ(content->anchoredPosition().x, 0) << "the view scrolls vertically only";
    EXPECT_NEAR(content->localPosition().y - scrolled(), anchorOffset, 0.01f) << "the local position follows";

    harness.Step(5);
    EXPECT_NEAR(scrolled(), 100 / kScale, 0.01f) << "a held pointer holds the content";
    harness.TouchUp(0, {700, 400});
    harness.Step();
    EXPECT_TRUE(clicked.empty()) << "a drag is no click";

    // Lets any leftover motion end first, so that the tap is not spent on catching moving content
    // and the card under the point can be worked out.
    ASSERT_TRUE(harness.StepUntil([&] { return scroll->velocity() == Vector2::zero(); }, 600));
    // The view's top edge is at 360 + 200 x 2/3 pixels.
    const float under = scrolled() + (360 + 200 * kScale - 330) / kScale;
    harness.Tap({640, 330});
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], "Card" + std::to_string(static_cast<int>(under / 200)))
        << "the card under the pointer";
}

// Twenty cards leave 3600 units to scroll, enough for the content to come to rest without meeting
// an end, so the slowdown seen is the coasting alone.
TEST_F(ScrollRectTest, ReleasedAtSpeedTheContentCoastsSlowerAndSlowerUntilItStops) {
    Load(20);
    // This is 20 pixels or 30 units a frame, released while still moving so that the speed carries
    // over.
    Drag({640, 250}, {640, 450}, 10, true);
    const float released = scrolled();
    ASSERT_GT(scroll->velocity().y, 1000) << "the drag's speed is kept";

    std::vector<float> steps;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = scrolled();
        harness.Step();
        steps.push_back(scrolled() - before);
    }
    EXPECT_GT(steps.front(), 10);
    // Each frame must move the content forward, but by less than the frame before, which rules out
    // both a sudden stop and a constant speed.
    for (std::size_t index = 1; index < steps.size(); ++index) {
        EXPECT_GT(steps[index], 0) << "frame " << index;
        EXPECT_LT(steps[index], steps[index - 1]) << "frame " << index;
    }
    ASSERT_TRUE(harness.StepUntil([&] { return scroll->velocity() == Vector2::zero(); }, 600));
    const float rested = scrolled();
    harness.Step(10);
    EXPECT_EQ(scrolled(), rested) << "stopped content stays";
    EXPECT_GT(rested, released + 200);
    EXPECT_LT(rested, 3600) << "still within the list";
}

TEST_F(ScrollRectTest, APressCatchesCoastingContent) {
    Load(20);
    Drag({640, 250}, {640, 450}, 10, true);
    harness.Step(3);
    // A second finger id presses without moving. The content must stop because of the press
    // itself, not because of a drag.
    harness.TouchDown(1, {640, 300});
    harness.Step();
    const float caught = scrolled();
    harness.Step(5);
    EXPECT_EQ(scrolled(), caught);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, PulledPastItsTopTheContentFollowsByMovementType) {
    // 150 pixels down from the top, that is 225 canvas units past the edge.
    struct Case {
        const char* movementType;
        float lowest, highest; // while held
    };
    // The ranges tell the types apart: Unrestricted follows the full 225 units, Elastic gives way
    // to only part of the pull, and Clamped stays at 0.
    const Case cases[] = {
        {"Unrestricted", -225.01f, -224.99f},
        {"Elastic", -150.0f, -50.0f},
        {"Clamped", -0.01f, 0.01f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.movementType);
        Load(6, std::string(R"("movementType": ")") + test.movementType + R"(")");
        Drag({640, 400}, {640, 250}, 5, false);
        EXPECT_GE(scrolled(), test.lowest);
        EXPECT_LE(scrolled(), test.highest);
        // Lifts the finger so that the next case does not start with a touch still held.
        harness.TouchUp(0, {640, 250});
        harness.Step();
    }
}

TEST_F(ScrollRectTest, ElasticContentPulledFartherFollowsLessAndSpringsBackWhenLetGo) {
    Load(6);
    // Each drag asks for 100 pixels, or 150 units. Without resistance the two would move the
    // content equally far, so the smaller second move shows the resistance growing with the
    // distance past the edge.
    Drag({640, 450}, {640, 350}, 5, false);
    const float once = scrolled();
    Drag({640, 350}, {640, 250}, 5, false);
    const float twice = scrolled();
    ASSERT_LT(once, 0);
    EXPECT_LT(twice, once);
    EXPECT_LT(once - twice, -once) << "the second pull moved it less than the first";

    harness.TouchUp(0, {640, 250});
    harness.Step();
    float last = scrolled();
    // On the way back the position may only rise towards 0 and not pass it, so a spring that
    // swings through the edge would fail here.
    for (int frame = 0; frame < 60; ++frame) {
        harness.Step();
        EXPECT_GE(scrolled(), last) << "frame " << frame;
        EXPECT_LE(scrolled(), 0) << "no overshoot, frame " << frame;
        last = scrolled();
    }
    EXPECT_NEAR(scrolled(), 0, 0.05f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsBoundsEvenWhenFlung) {
    Load(3, R"("movementType": "Clamped")"); // 200 units to scroll
    // The pull of 250 pixels asks for 375 units where only 200 exist, and it is released at speed,
    // so both the drag and the coasting after it have to stop at the end.
    Drag({640, 240}, {640, 490}, 5, true);
    EXPECT_NEAR(scrolled(), 200, 0.01f);
    for (int frame = 0; frame < 30; ++frame) {
        harness.Step();
        EXPECT_NEAR(scrolled(), 200, 0.01f) << "frame " << frame;
    }
    Drag({640, 240}, {640, 490}, 5, false);
    EXPECT_NEAR(scrolled(), 200, 0.01f) << "dragging on past the end";
}

TEST_F(ScrollRectTest, NormalizedPositionsReadAndSetTheScrollAndAreReported) {
    Load(6); // 800 units to scroll
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&reported](Vector2 position) { reported.push_back(position); });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the top";
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0) << "as wide as the view";

    struct Case {
        float normalized, scrolled;
    };
    // The normalized value runs from 1 at the top to 0 at the bottom, so the scroll is (1 - value)
    // x 800: 0.25 gives 600. The list ends on 0.5, and the checks after the loop build on that
    // position.
    for (const Case& test : {Case{0, 800}, Case{0.25f, 600}, Case{1, 0}, Case{0.5f, 400}}) {
        scroll->SetVerticalNormalizedPosition(test.normalized);
        EXPECT_NEAR(scrolled(), test.scrolled, 0.01f) << test.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), test.normalized, 1e-4f);
    }
    harness.Step();
    ASSERT_FALSE(reported.empty());
    // Only the last report is compared, so the test does not depend on how many reports the four
    // changes produce.
    EXPECT_NEAR(reported.back().y, 0.5f, 1e-4f);

    // The menu restores its scroll through the content's local position.
    const Vector3 local = content->localPosition();
    // Moving the content up by 200 from 400 scrolls to 600, which reads back as 1 - 600 / 800 =
    // 0.25.
    content->SetLocalPosition({local.x, local.y + 200, local.z});
    EXPECT_NEAR(scrolled(), 600, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    harness.Step();
    EXPECT_NEAR(scrolled(), 600, 0.01f) << "a position within the bounds stays";
}

TEST_F(ScrollRectTest, AWheelScrollsBySensitivityAndAClampedViewStopsAtItsEnd) {
    Load(3, R"("movementType": "Clamped", "scrollSensitivity": 50)");
    // The handler is called directly, without a pointer or a step. One notch down scrolls 1 x 50
    // units; ten more would ask for 550 in all, so the view stops at its end, 200.
    scroll->OnScroll({0, -1});
    EXPECT_NEAR(scrolled(), 50, 0.01f) << "rolling towards the user shows what is below";
    scroll->OnScroll({0, -10});
    EXPECT_NEAR(scrolled(), 200, 0.01f);
}

} // namespace
