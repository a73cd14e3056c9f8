/*
 * Drives simulated mouse and touch input through a scaled canvas and checks which object receives
 * it and how buttons react. A test loads its UI from JSON built by the fixture's helpers, queues
 * input on the harness and steps a frame so that the event system handles it. Results are read
 * from click counters, from a journal component, from the image's tint or from animator triggers.
 * Input positions are in screen pixels while element sizes are in canvas units, so the canvas
 * scale matters when either is changed.
 */
#include "UiFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes every pointer event it gets as "Event@object".
class PointerJournal : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
public:
    // The five handlers differ only in the word they note, so the journal shows the order of the
    // events as well as their targets.
    void OnPointerDown(PointerEventData& data) override { Note("Down", data); }
    void OnPointerUp(PointerEventData& data) override { Note("Up", data); }
    void OnPointerClick(PointerEventData& data) override { Note("Click", data); }
    void OnPointerEnter(PointerEventData& data) override { Note("Enter", data); }
    void OnPointerExit(PointerEventData& data) override { Note("Exit", data); }

    std::vector<std::string> events;
    int lastPointerId = 0;

private:
    void Note(const char* event, const PointerEventData& data) {
        // This is the object under the pointer, which may be a child of the one that has the
        // journal. With nothing under the pointer, "none" is written.
        const GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
        events.push_back(std::string(event) + "@" + (hit != nullptr ? hit->name() : "none"));
        lastPointerId = data.pointerId;
    }
};

// A 200 x 100 button at the screen centre (about 573..707 by 327..393 pixels at scale 2/3).
std::string CentreButton(const std::string& name) {
    // Without a fade the tint reaches its final colour at once, so tests can compare it after a
    // single step.
    return Element(name, R"("sizeDelta": [200, 100])",
                   R"({"type": "Image"}, {"type": "Button", "colors": {"fadeDuration": 0}})");
}

constexpr Vector2 kCentre{640, 360};
// Well outside the button, whose left edge is at about 573 and lower edge at about 327.
constexpr Vector2 kElsewhere{100, 100};

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, AClickIsAPressAndReleaseOnTheSameButtonWithoutDragging) {
    struct Case {
        const char* name;
        bool mouse;
        Vector2 moveBy; // while pressed
        Vector2 releaseAt;
        int clicks;
    };
    const Case cases[] = {
        {"tap", false, {}, kCentre, 1},
        {"mouse click", true, {}, kCentre, 1},
        {"released elsewhere", false, {}, kElsewhere, 0},
        {"small wobble", false, {6, 0}, kCentre + Vector2{6, 0}, 1},
        {"drag past the threshold and back", false, {30, 0}, kCentre, 0},
    };
    LoadObjects(ScaledCanvas("Canvas", CentreButton("Button")));
    auto* button = Get<Button>("Canvas/Button");
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });

    // The cases share one button, so each must end with the pointer released and start with the
    // counter at zero. A drag of 30 pixels ends at x = 670, still over the button, so it is the
    // distance that cancels the click and not the place.
    for (const Case& test : cases) {
        clicks = 0;
        test.mouse ? harness.MouseDown(0, kCentre) : harness.TouchDown(0, kCentre);
        harness.Step();
        // A zero offset sends no move at all, instead of a move to the same place.
        if (test.moveBy != Vector2::zero()) {
            test.mouse ? harness.MouseMove(kCentre + test.moveBy)
                       : harness.TouchMove(0, kCentre + test.moveBy);
            harness.Step();
        }
        // For the drag case this is back at the centre: returning to the start does not restore
        // the click.
        test.mouse ? harness.MouseUp(0, test.releaseAt) : harness.TouchUp(0, test.releaseAt);
        harness.Step(2);
        EXPECT_EQ(clicks, test.clicks) << test.name;
    }
}

TEST_F(EventSystemTest, PointerEventsBubbleToTheNearestHandlerAndTintTheButton) {
    LoadObjects(ScaledCanvas("Canvas",
                             Element("Panel", R"("sizeDelta": [600, 400])", "",
                                     Element("Icon", R"("sizeDelta": [100, 100])", R"({"type": "Image"})"))));
    // The journal sits on the panel while the icon above it is what the pointer hits. The icon
    // handles none of these events, so they go up to the panel, and the entries still name the
    // icon.
    auto* journal = Find("Canvas/Panel")->AddComponent<PointerJournal>();

    harness.TouchDown(4, kCentre);
    harness.Step();
    harness.TouchUp(4, kCentre);
    harness.Step();
    // A finger does not hover: it enters with the press and exits after the release, following the
    // click.
    EXPECT_EQ(journal->events,
              (std::vector<std::string>{"Enter@Icon", "Down@Icon", "Up@Icon", "Click@Icon", "Exit@Icon"}));
    // The id is not 0, so a default value in the event data would not pass.
    EXPECT_EQ(journal->lastPointerId, 4);
}

TEST_F(EventSystemTest, AButtonShowsItsStatesThroughItsImageTint) {
    LoadObjects(ScaledCanvas("Canvas", CentreButton("Button")));
    auto* image = Get<Image>("Canvas/Button");
    // A reference to the button's own colours, so the expectations follow whatever defaults it
    // has.
    const ColorBlock& colors = Get<Button>("Canvas/Button")->colors;

    harness.MouseMove(kCentre);
    harness.Step();
    EXPECT_EQ(image->tint(), colors.highlightedColor);
    harness.MouseDown(0, kCentre);
    harness.Step();
    EXPECT_EQ(image->tint(), colors.pressedColor);
    // Release and move are handled in one step, so the pointer has left by the time the tint is
    // read and the highlight does not hide the selected colour.
    harness.MouseUp(0, kCentre);
    harness.MouseMove(kElsewhere);
    harness.Step();
    // Pressing selected it; it keeps the selection until something else is pressed.
    EXPECT_EQ(image->tint(), colors.selectedColor);
    // A press on empty space takes the selection away from the button.
    harness.MouseDown(0, kElsewhere);
    harness.Step();
    EXPECT_EQ(image->tint(), colors.normalColor);

    // No step follows: the tint has to change within the call.
    Get<Button>("Canvas/Button")->SetInteractable(false);
    EXPECT_EQ(image->tint(), colors.disabledColor);
}

TEST_F(EventSystemTest, AnAnimatedButtonSetsTheTriggerOfItsStateAndClearsTheOthers) {
    // The controller has no "Selected" or "Disabled" trigger: those states set nothing and log nothing.
    content.Write("Controllers/Button.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "Normal", "type": "Trigger"}, {"name": "Highlighted", "type": "Trigger"},
                       {"name": "Pressed", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})");
    LoadObjects(
        ScaledCanvas("Canvas", Element("Button", R"("sizeDelta": [200, 100])",
                                       R"({"type": "Image"}, {"type": "Button", "transition": "Animation"},
                             {"type": "Animator", "runtimeAnimatorController": {"asset": "Controllers/Button.json"}})")));
    // Triggers are read with GetBool. The controller's only state has no transitions, so nothing
    // uses up a trigger and it stays set until the button clears it.
    auto* animator = Get<Animator>("Canvas/Button");

    harness.TouchDown(0, kCentre);
    harness.Step();
    EXPECT_TRUE(animator->GetBool("Pressed"));
    EXPECT_FALSE(animator->GetBool("Normal"));
    EXPECT_FALSE(animator->GetBool("Highlighted"));
    // The button is selected after the release. Pressed must be cleared even though there is no
    // trigger to set in its place.
    harness.TouchUp(0, kCentre);
    harness.Step();
    EXPECT_FALSE(animator->GetBool("Pressed")) << "released into Selected, which this controller lacks";
    // Setting a trigger the controller lacks must not be reported as a problem.
    EXPECT_EQ(harness.logs().Count(LogLevel::Error), 0u);
    EXPECT_EQ(harness.logs().Count(LogLevel::Warning), 0u);
}

TEST_F(EventSystemTest, PointerOverTellsRaycastTargetsFromEmptySpace) {
    // Three areas of 300 units, 200 pixels at scale 2/3, sit in the bottom left, top right and
    // bottom right corners. The last is an image filling a group that blocks no raycasts, so the
    // group's setting has to reach its child.
    LoadObjects(ScaledCanvas(
        "Canvas",
        Element("Target",
                R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [300, 300])",
                R"({"type": "Image"})") +
            "," +
            Element("Decoration",
                    R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [300, 300])",
                    R"({"type": "Image", "raycastTarget": false})") +
            "," +
            Element("PassThrough",
                    R"("anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [300, 300])",
                    R"({"type": "CanvasGroup", "blocksRaycasts": false})",
                    Element("Inside", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])",
                            R"({"type": "Image"})"))));
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);

    struct Case {
        const char* name;
        Vector2 position;
        bool over;
    };
    const Case cases[] = {
        {"image", {100, 100}, true},
        {"empty space", kCentre, false},
        {"image that is no raycast target", {1200, 650}, false},
        {"image under a group that lets pointers through", {1200, 50}, false},
    };
    for (const Case& test : cases) {
        // Mouse and finger go to the same place, so one step checks both pointers: -1 asks for the
        // mouse, 7 for the finger with that id.
        harness.MouseMove(test.position);
        harness.TouchDown(7, test.position);
        harness.Step();
        EXPECT_EQ(events->IsPointerOverGameObject(-1), test.over) << test.name << " (mouse)";
        EXPECT_EQ(events->IsPointerOverGameObject(7), test.over) << test.name << " (finger 7)";
        // Lifts the finger so that the next case can press it again with the same id.
        harness.TouchUp(7, test.position);
        harness.Step();
    }
    EXPECT_FALSE(events->IsPointerOverGameObject(7)) << "a lifted finger";
}

TEST_F(EventSystemTest, TheCanvasWithTheHigherSortingOrderTakesTheClick) {
    // "Back" comes later in the scene but sorts below "Front".
    LoadObjects(ScaledCanvas("Front", CentreButton("Button"), 5) + "," +
                ScaledCanvas("Back", CentreButton("Button"), 1));
    // Separate counters show that just one of the two overlapping buttons gets the tap, and which
    // one.
    int front = 0;
    int back = 0;
    Get<Button>("Front/Button")->onClick.AddListener([&front] { ++front; });
    Get<Button>("Back/Button")->onClick.AddListener([&back] { ++back; });

    harness.Tap(kCentre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);

    // Changing the order on the loaded canvas is enough: the next tap goes to the other button,
    // and Front's count stays at 1.
    Get<Canvas>("Back")->sortingOrder = 10;
    harness.Tap(kCentre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

} // namespace
