// The pop-up base and the back key: what one press of the back key does for each top of the back-button
// stack, touch paused while any pop-up is on screen, and pop-ups that close once and never keep touch
// paused after they are gone.

#include "PopUpScene.hpp"

#include "toolkit/backkey/BackButtonCatcher.hpp"
#include "toolkit/popup/PopUpExit.hpp"
#include "toolkit/popup/PopUpExitCaller.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"

namespace PopUpTest {
namespace {

using Brambleton::Tools::PopUpBase;
using Brambleton::Tools::PopUpExit;

// A pop-up of its own type, as every concrete pop-up is.
class PlainPopUp : public PopUpBase {};
// A second type, because Lookup finds a pop-up by its type: two pop-ups shown together need two
// types.
class OtherPopUp : public PopUpBase {};

// The registered names are what the scenes' JSON gives as the component type.
const auto plainRegistration = Engine::Reflect<PlainPopUp>("PopUpTestPlain").Base<PopUpBase>();
const auto otherRegistration = Engine::Reflect<OtherPopUp>("PopUpTestOther").Base<PopUpBase>();

class PopUpBaseTest : public PopUpScene {
protected:
    // The exit confirmation with its caller (the menu's register), and a plain pop-up.
    void LoadMenuLike(const std::string& more = "") {
        // A non-empty `more` is joined with a comma after the menu, so it must be whole objects
        // without a leading comma.
        LoadObjects(PopUp("Confirm", "PopUpExit", "", Button("Quit", -150, 0, 120)) + ", " +
                    PopUp("Plain", "PopUpTestPlain") + ", " +
                    Holder("Menu", R"({"type": "PopUpExitCaller"})") + (more.empty() ? "" : ", " + more));
    }
    // Only the name and place vary. The click target is fixed to Confirm/Panel/Quit, so the button
    // must have that name and sit in that panel for the click to reach its own ExitApps.
    static std::string Button(const std::string& name, float x, float y, float size) {
        return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "anchoredPosition": [)" +
               std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(size) +
               ", " + std::to_string(size) + R"(]}, "components": [{"type": "Image", "raycastTarget": true},
               {"type": "Button", "onClick": [{"target": "Confirm/Panel/Quit", "component": "ExitApps",
                                               "method": "Execute"}]}, {"type": "ExitApps"}]})";
    }
    // Dereferenced without a check, as in Confirm below: a scene with this pop-up must be loaded
    // first.
    PopUpBase& Plain() const { return *PopUpBase::Lookup<PlainPopUp>(); }
    PopUpExit& Confirm() const { return *PopUpExit::Instance(); }
};

TEST_F(PopUpBaseTest, TheBackKeyWithAnEmptyStackQuits) {
    LoadObjects(PopUp("Plain", "PopUpTestPlain"));
    EXPECT_EQ(TopOfStack(), "");
    PressBack();
    EXPECT_TRUE(Quit());
}

TEST_F(PopUpBaseTest, TheBackKeyClosesThePopUpOnTopAndOnlyThat) {
    LoadMenuLike();
    Plain().Display();
    harness.Step();
    EXPECT_EQ(TopOfStack(), "Panel");
    PressBack();
    EXPECT_TRUE(Plain().IsClosing());
    EXPECT_TRUE(Plain().IsDisplayed()) << "still shown during its closing delay";
    EXPECT_FALSE(Confirm().IsDisplayed());
    // 0.6 seconds outlasts the closing delay, after which the panel is really hidden.
    harness.StepSeconds(0.6f);
    EXPECT_FALSE(Plain().IsDisplayed());
    EXPECT_FALSE(Quit());
    // Comparing the whole list also shows that each selector was told once.
    EXPECT_EQ(PopUpJournal::Entries(), (std::vector<std::string>{"Plain shown", "Plain closing"}));
}

// A panel that closes itself on the back key (a dialog's ReturnHome) takes the whole press: nothing below
// it quits or asks to leave in the same frame.
TEST_F(PopUpBaseTest, OneBackPressClosesAnOpenDialogAndDoesNothingElse) {
    const std::string dialog = Holder("Dialog", R"({"type": "ReturnHome", "root": "Dialog"})");
    for (const bool menu : {true, false}) { // the quit request lasts the run: the empty stack last
        SCOPED_TRACE(menu ? "the menu's caller on the stack" : "an empty stack");
        if (menu) {
            LoadMenuLike(dialog);
        } else {
            LoadObjects(PopUp("Plain", "PopUpTestPlain") + ", " + dialog);
        }
        // The open dialog is not an entry of the stack, so nothing in the stack's order protects
        // the entry on top from the same press.
        EXPECT_EQ(TopOfStack(), menu ? "Menu" : "");
        PressBack();
        EXPECT_FALSE(Find("Dialog")->activeSelf());
        EXPECT_FALSE(Quit());
        if (menu) {
            EXPECT_FALSE(Confirm().IsDisplayed());
            EXPECT_EQ(TopOfStack(), "Menu");
        }
        PressBack();
        EXPECT_TRUE(menu ? Confirm().IsDisplayed() : Quit()) << "the next press goes on as before";
    }
}

// The caller leaves the stack when it shows the confirmation. The second press therefore meets an
// empty stack and quits by the same rule as a press with no entry at all. Closing the confirmation
// puts the caller back, so the next press asks again instead of quitting.
TEST_F(PopUpBaseTest, ThroughTheExitConfirmationASecondPressQuitsAndItsCloseButtonRearmsIt) {
    LoadMenuLike();
    EXPECT_EQ(TopOfStack(), "Menu");
    PressBack();
    EXPECT_TRUE(Confirm().IsDisplayed());
    EXPECT_TRUE(TouchPaused());
    EXPECT_EQ(TopOfStack(), "") << "the confirmation does not take the back key";

    // Touch is paused at this point, yet the buttons of the pop-up itself must still take taps, or
    // it could not be closed.
    Tap("Confirm/Panel/Close");
    harness.StepSeconds(0.6f);
    EXPECT_FALSE(Confirm().IsDisplayed());
    EXPECT_FALSE(TouchPaused());
    EXPECT_EQ(TopOfStack(), "Menu") << "closing re-arms the caller";
    EXPECT_FALSE(Quit());

    PressBack();
    EXPECT_TRUE(Confirm().IsDisplayed());
    PressBack();
    EXPECT_TRUE(Quit());
}

TEST_F(PopUpBaseTest, TheQuitButtonOfTheConfirmationQuits) {
    LoadMenuLike();
    PressBack();
    Tap("Confirm/Panel/Quit");
    EXPECT_TRUE(Quit());
}

// A pop-up leaves the stack when its closing starts, not when it ends. The second press falls
// within the delay and so goes to what lay below: the caller, which shows the confirmation, or
// nothing, which quits.
TEST_F(PopUpBaseTest, APressDuringAClosingDelayResolvesTheNextEntry) {
    struct Case {
        const char* name;
        bool withCaller;
        bool confirmationShown;
        bool quits;
    };
    // The case that quits comes last, because the quit request stays set for the rest of the run
    // and would spoil the other case's check.
    for (const Case& test :
         {Case{"caller below", true, true, false}, Case{"nothing below", false, false, true}}) {
        SCOPED_TRACE(test.name);
        LoadObjects(PopUp("Confirm", "PopUpExit") + ", " + PopUp("Plain", "PopUpTestPlain") +
                    (test.withCaller ? ", " + Holder("Menu", R"({"type": "PopUpExitCaller"})") : ""));
        Plain().Display();
        PressBack();
        ASSERT_TRUE(Plain().IsClosing());
        PressBack();
        EXPECT_TRUE(Plain().IsClosing()) << "closing is not started twice";
        EXPECT_EQ(Confirm().IsDisplayed(), test.confirmationShown);
        EXPECT_EQ(Quit(), test.quits);
    }
}

TEST_F(PopUpBaseTest, ACatcherOnTopSwallowsTheBackKeyAndStaysOnTop) {
    // The catcher is loaded after the menu's caller and lies above it on the stack.
    LoadMenuLike(Holder("Catcher", R"({"type": "BackButtonCatcher"})"));
    EXPECT_EQ(TopOfStack(), "Catcher");
    // Several presses, since a catcher used up by the first one would let the second reach the
    // caller.
    for (int press = 0; press < 3; ++press) {
        PressBack();
    }
    EXPECT_EQ(TopOfStack(), "Catcher");
    EXPECT_FALSE(Confirm().IsDisplayed());
    EXPECT_FALSE(Quit());

    Find("Catcher")->SetActive(false);
    EXPECT_EQ(TopOfStack(), "Menu") << "a disabled catcher leaves the stack";
}

// The press sets every object of toRegister inactive and takes the register off the stack. The
// stack is then empty, but that press has been spent on the register, so it does not quit as well.
TEST_F(PopUpBaseTest, ARegisterWithoutCallbackDeactivatesItsObjects) {
    LoadObjects(Holder("A", "") + ", " + Holder("B", "") + ", " +
                Holder("Register", R"({"type": "BackButtonRegister", "toRegister": ["A", "B"]})"));
    PressBack();
    EXPECT_FALSE(Find("A")->activeSelf());
    EXPECT_FALSE(Find("B")->activeSelf());
    EXPECT_EQ(TopOfStack(), "");
    EXPECT_FALSE(Quit());
}

// Touch follows the number of pop-ups on screen, not the last call: with two shown, hiding one
// brings the count to 1 and touch stays paused until it reaches 0.
TEST_F(PopUpBaseTest, TouchStaysPausedUntilTheLastPopUpIsHidden) {
    LoadObjects(PopUp("Plain", "PopUpTestPlain") + ", " + PopUp("Other", "PopUpTestOther"));
    PopUpBase& other = *PopUpBase::Lookup<OtherPopUp>();
    Plain().Display();
    other.Display();
    EXPECT_TRUE(TouchPaused());
    Plain().ManualHide();
    harness.StepSeconds(0.6f);
    EXPECT_FALSE(Plain().IsDisplayed());
    EXPECT_TRUE(TouchPaused()) << "one pop-up is still shown";
    other.ManualHide();
    harness.StepSeconds(0.6f);
    EXPECT_FALSE(TouchPaused());

    // Displayed twice, hidden once.
    Plain().Display();
    Plain().Display();
    // The second Display must not count again: at 2, the single hide below would leave 1 and touch
    // would stay paused with nothing on screen.
    EXPECT_EQ(PopUpBase::DisplayedCount(), 1u);
    Plain().ManualHide();
    harness.StepSeconds(0.6f);
    EXPECT_FALSE(TouchPaused());
}

TEST_F(PopUpBaseTest, APopUpDestroyedWhileShownLetsTouchResume) {
    LoadObjects(PopUp("Plain", "PopUpTestPlain"));
    Plain().Display();
    ASSERT_TRUE(TouchPaused());
    // ManualHide is not called here, so the pop-up has to give up its place in the count and on
    // the stack as it is destroyed. The step gives the destruction a frame to finish.
    Engine::Destroy(Find("Plain"));
    harness.Step();
    EXPECT_EQ(PopUpBase::DisplayedCount(), 0u);
    EXPECT_FALSE(TouchPaused());
    EXPECT_EQ(TopOfStack(), "");
}

TEST_F(PopUpBaseTest, ASecondManualHideWhileClosingIsIgnored) {
    LoadObjects(PopUp("Plain", "PopUpTestPlain"));
    Plain().Display();
    Plain().ManualHide();
    harness.StepSeconds(0.25f);
    Plain().ManualHide();
    // The check falls 0.55 seconds after the first request but 0.3 after the second. A restarted
    // delay would still be running and the pop-up still shown.
    harness.StepSeconds(0.3f);
    EXPECT_FALSE(Plain().IsDisplayed()) << "hidden on the first request's time";
    EXPECT_EQ(PopUpJournal::Entries(), (std::vector<std::string>{"Plain shown", "Plain closing"}));
}

TEST_F(PopUpBaseTest, PopUpsDrawAtTheirCanvasOrderAndEachTypeIsItsOwnSingleton) {
    LoadObjects(PopUp("Plain", "PopUpTestPlain") + ", " + PopUp("Other", "PopUpTestOther") + ", " +
                PopUp("Confirm", "PopUpExit") + ", " + Gate());
    EXPECT_EQ(Plain().gameObject()->name(), "Plain");
    EXPECT_EQ(PopUpBase::Lookup<OtherPopUp>()->gameObject()->name(), "Other");
    // Pop-ups share one order and the gate stands 10 above it, so the gate is drawn over a pop-up
    // that is still open.
    EXPECT_EQ(Get<Engine::Canvas>("Plain")->sortingOrder, 32757);
    EXPECT_EQ(Get<Engine::Canvas>("Confirm")->sortingOrder, 32757);
    EXPECT_EQ(Get<Engine::Canvas>("Gate")->sortingOrder, 32767);
}

TEST_F(PopUpBaseTest, PortraitScreensFitPopUpsToTheirWidthOthersToTheirHeight) {
    const std::string camera =
        R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5}]})";
    struct Case {
        int width;
        int height;
        float match;
    };
    // A match of 0 scales by width and 1 by height. The square 800 by 800 screen marks the
    // boundary: width must be less than height to count as portrait.
    for (const Case test : {Case{720, 1280, 0}, Case{1280, 720, 1}, Case{800, 800, 1}}) {
        SCOPED_TRACE(test.width);
        // Set before the scene is loaded, as the match is read straight after loading with no step
        // between.
        Engine::Screen::SetSize(test.width, test.height);
        LoadObjects(camera + ", " + PopUp("Plain", "PopUpTestPlain"));
        EXPECT_EQ(Get<Engine::CanvasScaler>("Plain")->matchWidthOrHeight, test.match);
    }
}

TEST_F(PopUpBaseTest, ClickAutoResolveResolvesOnlyTheTopOfTheStack) {
    LoadMenuLike(Holder("Catcher", R"({"type": "BackButtonCatcher"})"));
    auto* caller = Find("Menu")->GetComponent<Brambleton::Tools::PopUpExitCaller>();
    // Resolving an entry that is not on top does nothing, and the caller keeps its place. Once the
    // catcher is gone the same call shows the confirmation and takes the caller off the stack.
    ExitStack().ClickAutoResolve(caller);
    EXPECT_FALSE(Confirm().IsDisplayed()) << "the caller lies under the catcher";
    Find("Catcher")->SetActive(false);
    ExitStack().ClickAutoResolve(caller);
    EXPECT_TRUE(Confirm().IsDisplayed());
    EXPECT_EQ(TopOfStack(), "");
}

} // namespace
} // namespace PopUpTest
