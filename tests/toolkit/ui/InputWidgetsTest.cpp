// The input widgets: a button inside a scroll view that tells a press from a scroll, a scroll view that
// can cut a drag short, and images hit only inside a square, diamond or circle.

#include "tests/toolkit/popup/PopUpScene.hpp"

#include "toolkit/ui/ButtonRepeatable.hpp"
#include "toolkit/ui/CustomImage.hpp"
#include "toolkit/ui/CustomScroller.hpp"

namespace PopUpTest {
namespace {

using Entries = std::vector<std::string>;

// Each event name serves as both the field and the argument, so the journal's entry tells which
// event fired. The target must be the full path of an object with a PopUpJournal. The fields are
// joined by commas with none at the end, so the caller can put the closing brace right after them.
std::string Notes(const std::string& target, std::initializer_list<const char*> events) {
    std::string fields;
    for (const char* event : events) {
        fields += std::string(fields.empty() ? "" : ", ") + "\"" + event + R"(": [{"target": ")" + target +
                  R"(", "component": "PopUpJournal", "method": "Note", "argument": ")" + event + R"("}])";
    }
    return fields;
}

class InputWidgetsTest : public UiFixture {
protected:
    // The journal is static and keeps the entries of the test before, so it is emptied here.
    InputWidgetsTest() { PopUpJournal::Entries().clear(); }

    // A scroll view filling the screen whose content holds the button, or the button alone.
    void Load(bool inScrollView, const std::string& scrollType = "ScrollRect",
              const std::string& scrollFields = "") {
        // The path to the button is longer inside the scroll view, so the target of its events has
        // to change with the layout.
        const std::string button =
            R"({"name": "Button", "transform": {"type": "RectTransform", "sizeDelta": [200, 200]},
            "components": [{"type": "Image", "raycastTarget": true}, {"type": "PopUpJournal"},
                           {"type": "ButtonRepeatable", )" +
            Notes(inScrollView ? "Canvas/View/Content/Button" : "Canvas/Button",
                  {"onPointerDown", "onBeginDrag", "onPointerUp"}) +
            "}]}";
        // The view's own image lets touches beside the button reach it. Inertia is off, so the
        // content does not drift on after a drag and its position can be compared directly. Extra
        // scroll fields are given without a leading comma, which is added below.
        const std::string view =
            R"({"name": "View", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
            "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [{"type": "Image", "raycastTarget": true},
            {"type": "PopUpJournal"}, {"type": ")" +
            scrollType +
            R"(", "content": "Canvas/View/Content:RectTransform", "horizontal": true,
             "vertical": false, "inertia": false, "movementType": "Unrestricted")" +
            (scrollFields.empty() ? "" : ", " + scrollFields) + R"(}],
            "children": [{"name": "Content", "transform": {"type": "RectTransform", "sizeDelta": [2000, 400]},
                          "children": [)" +
            button + "]}]}";
        LoadObjects(
            R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
                        "children": [)" +
            (inScrollView ? view : button) + "]}");
    }
    float ContentX() { return RectOf("Canvas/View/Content")->anchoredPosition().x; }
};

TEST_F(InputWidgetsTest, OutsideAScrollViewTheButtonPressesAtOnce) {
    Load(false);
    harness.TouchDown(0, {640, 360});
    harness.Step();
    EXPECT_EQ(PopUpJournal::Entries(), Entries{"onPointerDown"});
    harness.TouchUp(0, {640, 360});
    harness.Step();
    EXPECT_EQ(PopUpJournal::Entries(), (Entries{"onPointerDown", "onPointerUp"}));
}

TEST_F(InputWidgetsTest, InAScrollViewAPressHeldStillCountsAfterTheDelayAndNoLongerScrolls) {
    Load(true);
    harness.TouchDown(0, {640, 360});
    harness.Step();
    EXPECT_TRUE(PopUpJournal::Entries().empty()) << "not yet: it may be the start of a scroll";
    // With the step before, this outlasts the button's delay. The press is then noted together
    // with a drag begin, although the finger has not moved.
    harness.StepSeconds(0.15f);
    EXPECT_EQ(PopUpJournal::Entries(), (Entries{"onPointerDown", "onBeginDrag"}));
    const float before = ContentX();
    for (int step = 1; step <= 5; ++step) {
        // The same moves as in the next test, where they shift the content by more than 100.
        harness.TouchMove(0, {640.0f + 40.0f * static_cast<float>(step), 360});
        harness.Step();
    }
    EXPECT_EQ(ContentX(), before) << "the drag is not passed to the scroll view";
}

TEST_F(InputWidgetsTest, InAScrollViewADragWithinTheDelayScrollsAndNeverPresses) {
    Load(true);
    const float before = ContentX();
    harness.TouchDown(0, {640, 360});
    harness.Step();
    // The moves start one step after the touch, within the delay, so the scroll view gets the drag
    // and the waiting press is given up.
    for (int step = 1; step <= 5; ++step) {
        harness.TouchMove(0, {640.0f + 40.0f * static_cast<float>(step), 360});
        harness.Step();
    }
    harness.TouchUp(0, {840, 360});
    // Twice the wait that brought the press in the test above, so a press that was only late would
    // still be caught.
    harness.StepSeconds(0.3f);
    // The finger travels 200. The check asks for just over half of that, leaving room for movement
    // used up before the drag begins.
    EXPECT_GT(ContentX(), before + 100);
    // The release is reported even though no press was, so a listener cannot assume that the two
    // come in pairs.
    EXPECT_EQ(PopUpJournal::Entries(), Entries{"onPointerUp"});
}

TEST_F(InputWidgetsTest, AScrollerWhoseDragIsCutEndsItAtTheNextMoveAndRearms) {
    Load(true, "CustomScroller", Notes("Canvas/View", {"onDragBegin", "onDragEnd"}));
    auto* scroller = Get<Brambleton::Tools::CustomScroller>("Canvas/View");
    harness.TouchDown(0, {100, 600}); // beside the button
    harness.Step();
    harness.TouchMove(0, {160, 600});
    harness.Step();
    harness.TouchMove(0, {200, 600});
    harness.Step();
    ASSERT_TRUE(scroller->Dragging());
    // Clearing the flag does nothing by itself; the scroller ends the drag when the next move
    // arrives, and that move no longer shifts the content.
    scroller->shouldDrag = false;
    const float cutAt = ContentX();
    harness.TouchMove(0, {300, 600});
    harness.Step();
    EXPECT_FALSE(scroller->Dragging());
    EXPECT_EQ(ContentX(), cutAt);
    EXPECT_EQ(PopUpJournal::Entries(), (Entries{"onDragBegin", "onDragEnd"}));
    harness.TouchUp(0, {300, 600});
    harness.Step();
    // A cut drag reports its end twice, once at the cut and once when the finger lifts, so
    // whatever listens has to stand a second call.
    EXPECT_EQ(PopUpJournal::Entries(), (Entries{"onDragBegin", "onDragEnd", "onDragEnd"}));
    EXPECT_TRUE(scroller->shouldDrag) << "re-armed by the platform's end of the drag";
}

TEST_F(InputWidgetsTest, ADiamondImageIsHitOnlyInsideTheDiamond) {
    LoadObjects(
        R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
        "children": [{"name": "Shape", "transform": {"type": "RectTransform", "sizeDelta": [100, 60]},
                      "components": [{"type": "CustomImage", "raycastMode": "Diamond"}]}]})");
    auto* shape = Get<Brambleton::Tools::CustomImage>("Canvas/Shape");
    // The diamond adds the two distances from the centre: 20 + 15 is 35, against a radius of half
    // the shorter side, 60 / 2 = 30.
    EXPECT_FALSE(shape->Raycast({640 + 20, 360 + 15})) << "35 > 30";
    EXPECT_EQ(shape->radius, 30);
    // 20 + 10 is exactly 30, so a point on the edge counts as inside.
    EXPECT_TRUE(shape->Raycast({640 + 20, 360 + 10}));
    shape->raycastMode = Brambleton::Tools::CustomImage::RaycastMode::Circle;
    // In the circle 20² + 20² is 800, below 30² = 900, while the next point gives 25² + 20² = 1025
    // and misses.
    EXPECT_TRUE(shape->Raycast({640 + 20, 360 + 20}));
    EXPECT_FALSE(shape->Raycast({640 + 25, 360 + 20}));
    shape->raycastMode = Brambleton::Tools::CustomImage::RaycastMode::Square;
    EXPECT_TRUE(shape->Raycast({640 + 29, 360 + 29}));
    // 40 is beyond the square's 30, though still inside the rectangle, whose half width is 50.
    EXPECT_FALSE(shape->Raycast({640 + 40, 360}));
    shape->raycastMode = Brambleton::Tools::CustomImage::RaycastMode::Interractable;
    EXPECT_TRUE(shape->Raycast({640 + 40, 360})) << "the whole rectangle";
}

} // namespace
} // namespace PopUpTest
